# The installed tree: the programs, the run-time libraries, the sample macros and the
# helper programs together in <prefix>/lib/tavrik (the program finds them beside
# itself), the commands on the PATH as links, and the desktop's files under share/.
include(GNUInstallDirs)

# The user guide lies beside the programs in the build folder too, so that help works
# from there as it does from an installed tree.
file(GLOB TAVRIK_HELP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/help/*)
foreach(help_file ${TAVRIK_HELP_FILES})
  get_filename_component(help_name ${help_file} NAME)
  configure_file(${help_file} ${TAVRIK_PROGRAM_DIR}/help/${help_name} COPYONLY)
endforeach()

if(TAVRIK_GUI)
  set(TAVRIK_INSTALL_PROGRAM_DIR lib/tavrik)
  install(TARGETS tavrik tvx welkin tavrik-crash-report tavrik-call-library
    RUNTIME DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})
  install(TARGETS tolk runel LIBRARY DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})
  install(FILES "${TAVRIK_PROGRAM_DIR}/Sample Macros.tvx" DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})

  set(link_folder ${CMAKE_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${link_folder})
  foreach(command tavrik tvx)
    file(CREATE_LINK ../${TAVRIK_INSTALL_PROGRAM_DIR}/${command} ${link_folder}/${command} SYMBOLIC)
    install(FILES ${link_folder}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()

  install(FILES ${TAVRIK_HELP_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrik/help)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/program.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tavrik.svg)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/man/tavrik.1 ${PROJECT_SOURCE_DIR}/docs/man/tvx.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# A Debian package of the installed tree: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME tavrik)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Tavrik developers <tavrik@quorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keyboard and mouse macro recorder and player")
set(CPACK_PACKAGE_DESCRIPTION
  "Tavrik records keyboard and mouse events, or takes them as macro text, and plays them back into the window that has the focus when a hot key is pressed, a sequence is typed or a window comes to the front.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavrik)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, file dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

if(TAVRIK_GUI)
  add_test(NAME install_x11_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_x11_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_x11_test PROPERTIES LABELS x11 TIMEOUT 120)
endif()
