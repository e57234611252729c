# Read by cpack (through the project config file the build writes): the package's
# Depends line. dpkg-shlibdeps names the packages of every library the programs and
# run-time libraries link; the Qt plug-ins they load at run time are added by hand,
# since no link names them: the SVG image and icon-engine plug-ins of libqt6svg6 draw
# every icon (the X11 platform plug-in and the other image formats come with
# libqt6gui6, which the programs link); qt6-translations-l10n carries Qt's own texts
# (standard buttons, file dialogs) in the user's language.
#
# CPack's own dependency scan (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would find the same
# libraries, but it also writes ldconfig calls into the maintainer scripts whenever a
# shared library lies below /usr/lib, and libtolk.so and librunel.so are private
# libraries of /usr/lib/tavrik that the dynamic linker never needs to know.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# dpkg-shlibdeps wants to run in a source package's folder: an empty debian/control does.
file(MAKE_DIRECTORY "${TAVRIK_SHLIBDEPS_FOLDER}/debian")
file(TOUCH "${TAVRIK_SHLIBDEPS_FOLDER}/debian/control")
execute_process(COMMAND dpkg-shlibdeps -O ${TAVRIK_PACKAGE_BINARIES}
  WORKING_DIRECTORY "${TAVRIK_SHLIBDEPS_FOLDER}"
  OUTPUT_VARIABLE shlibdeps_output
  ERROR_VARIABLE shlibdeps_errors
  RESULT_VARIABLE shlibdeps_status)
if(NOT shlibdeps_status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${shlibdeps_errors}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" shlibdeps_line "${shlibdeps_output}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, libqt6svg6, qt6-translations-l10n")
