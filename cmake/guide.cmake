# The user guide (HTML pages: English in help/, each translation in help/<language>/ with
# the same file names); the manual pages of each language are installed with the package's
# compressed files (install.cmake).

# The guide lies beside the programs in the build folder too, so that help works from
# there as it does from an installed tree.
set(TAVRIK_HELP_SOURCE ${PROJECT_SOURCE_DIR}/resources/help)
file(GLOB_RECURSE TAVRIK_HELP_FILES CONFIGURE_DEPENDS RELATIVE ${TAVRIK_HELP_SOURCE} ${TAVRIK_HELP_SOURCE}/*)
foreach(help_file ${TAVRIK_HELP_FILES})
  configure_file(${TAVRIK_HELP_SOURCE}/${help_file} ${TAVRIK_PROGRAM_DIR}/help/${help_file} COPYONLY)
endforeach()

if(TAVRIK_GUI)
  install(DIRECTORY ${TAVRIK_HELP_SOURCE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrik/help)

  # Both languages complete, every link of the guide leading somewhere, and the installed
  # tree holding the guide and the manual pages; needs the built programs to install.
  add_test(NAME guide_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/guide_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(guide_test PROPERTIES LABELS docs TIMEOUT 60)
endif()
