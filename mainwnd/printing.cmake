# Printing the macro list: the page layout is plain C++; drawing it needs Qt Print Support.
add_library(tavrik_print_layout STATIC print_layout.cpp)
target_include_directories(tavrik_print_layout PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tavrik_print_layout PUBLIC tavrik_macros PRIVATE tavrik_warnings)

tavrik_add_test(NAME print_layout_test SOURCES print_layout_test.cpp LIBS tavrik_print_layout)

if(TAVRIK_GUI)
  find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
  add_library(tavrik_printing STATIC print_macro_list.cpp)
  target_link_libraries(tavrik_printing PUBLIC tavrik_print_layout tavrik_platform Qt6::PrintSupport Qt6::Widgets
    PRIVATE tavrik_warnings)

  # Prints to PDF on the offscreen platform and reads it back with pdftotext and pdfinfo.
  tavrik_add_test(NAME print_pdf_test SOURCES print_pdf_test.cpp LIBS tavrik_printing LABELS gui)
endif()
