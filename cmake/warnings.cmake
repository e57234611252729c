# One warnings target that every project target links.
add_library(tavrik_warnings INTERFACE)
target_compile_options(tavrik_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Woverloaded-virtual>)
if(TAVRIK_WERROR)
  target_compile_options(tavrik_warnings INTERFACE -Werror)
endif()
