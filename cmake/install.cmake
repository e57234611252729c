# The installed tree: the programs, the run-time libraries, the sample macros and the
# helper programs together in <prefix>/lib/tavrik (the program finds them beside
# itself), the commands on the PATH as links, and the desktop's files under share/.
include(GNUInstallDirs)

include(${CMAKE_CURRENT_LIST_DIR}/guide.cmake)
# The installed desktop entry lies there too, as the model of the one a build folder
# writes for the user (macros/shell_integration.h).
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.desktop ${TAVRIK_PROGRAM_DIR}/tavrik.desktop COPYONLY)

set(TAVRIK_HOMEPAGE "https://quorvane.example/")

if(TAVRIK_GUI)
  # Files of the installed tree that the build makes: the manual pages and the Debian
  # changelog compressed as Debian wants them (gzip -9n: no name or time stamp inside),
  # and the AppStream metadata with the version and home page filled in.
  set(package_folder ${CMAKE_BINARY_DIR}/package)
  set(TAVRIK_METAINFO ${package_folder}/example.quorvane.tavrik.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.metainfo.xml.in ${TAVRIK_METAINFO} @ONLY)
  set(compressed_files)
  foreach(source docs/man/tavrik.1 docs/man/tvx.1 docs/man/de/tavrik.1 docs/man/de/tvx.1 resources/debian/changelog)
    set(compressed ${package_folder}/${source}.gz)
    get_filename_component(compressed_folder ${compressed} DIRECTORY)
    file(MAKE_DIRECTORY ${compressed_folder})
    add_custom_command(OUTPUT ${compressed}
      COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/${source} ${compressed}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source}
      VERBATIM)
    list(APPEND compressed_files ${compressed})
  endforeach()
  add_custom_target(package_files ALL DEPENDS ${compressed_files})

  # Everything the installed tree holds, and nothing of the tests: what scripts/run.sh
  # (the program preset) builds.
  add_custom_target(program)
  add_dependencies(program tavrik tvx welkin tavrik-crash-report tavrik-call-library tavrik-inputd tolk runel sample_macros
    package_files)

  set(TAVRIK_INSTALL_PROGRAM_DIR lib/tavrik)
  install(TARGETS tavrik tvx welkin tavrik-crash-report tavrik-call-library
    RUNTIME DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})
  install(TARGETS tolk runel LIBRARY DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})
  # The icon beside the programs is the one the desktop shortcuts name.
  install(FILES "${TAVRIK_PROGRAM_DIR}/Sample Macros.tvx" "${TAVRIK_PROGRAM_DIR}/tavrik.svg"
    DESTINATION ${TAVRIK_INSTALL_PROGRAM_DIR})

  set(link_folder ${CMAKE_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${link_folder})
  foreach(command tavrik tvx)
    file(CREATE_LINK ../${TAVRIK_INSTALL_PROGRAM_DIR}/${command} ${link_folder}/${command} SYMBOLIC)
    install(FILES ${link_folder}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()

  set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/tavrik)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/tavrik.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${TAVRIK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/program.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tavrik.svg)
  install(FILES ${package_folder}/docs/man/tavrik.1.gz ${package_folder}/docs/man/tvx.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${package_folder}/docs/man/de/tavrik.1.gz ${package_folder}/docs/man/de/tvx.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/tavrik ${PROJECT_SOURCE_DIR}/resources/completion/tvx
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/resources/debian/copyright
    ${package_folder}/resources/debian/changelog.gz DESTINATION ${doc_folder})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavrik)

  # Read by cpack: the Depends line.
  set(TAVRIK_PACKAGE_BINARIES)
  foreach(target tavrik tvx welkin tavrik-crash-report tavrik-call-library tavrik-inputd tolk runel)
    list(APPEND TAVRIK_PACKAGE_BINARIES $<TARGET_FILE:${target}>)
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/cpack_project_config.cmake
    CONTENT "set(TAVRIK_PACKAGE_BINARIES \"${TAVRIK_PACKAGE_BINARIES}\")
set(TAVRIK_SHLIBDEPS_FOLDER \"${package_folder}/shlibdeps\")
include(\"${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake\")
")
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_project_config.cmake)
endif()

# A Debian package of the installed tree: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME tavrik)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Tavrik developers <tavrik@quorvane.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVRIK_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keyboard and mouse macro recorder and player")
set(CPACK_PACKAGE_DESCRIPTION
  "Tavrik records keyboard and mouse events, or takes them as macro text, and
plays them back into the window that has the focus when a hot key is pressed,
a sequence is typed or a window comes to the front. The tvx command reads,
converts and prints macro files.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavrik)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

if(TAVRIK_GUI)
  add_test(NAME install_x11_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_x11_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_x11_test PROPERTIES LABELS x11 TIMEOUT 120)
  add_test(NAME package_x11_test
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_x11_test.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:screenshot>)
  set_tests_properties(package_x11_test PROPERTIES LABELS x11 TIMEOUT 240)
endif()

add_test(NAME bash_completion_test COMMAND ${PROJECT_SOURCE_DIR}/resources/completion/completion_test.sh)
set_tests_properties(bash_completion_test PROPERTIES LABELS unit)
