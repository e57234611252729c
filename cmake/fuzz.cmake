# tavrik_add_fuzzer(NAME name SOURCES ... LIBS ...)
# With TAVRIK_FUZZ the target is a libFuzzer binary (build/<preset>/fuzz/<name>_fuzzer,
# part of the `fuzzers` target). Otherwise it is linked with a small driver that replays
# the saved inputs in fuzz/corpus/<name>, and the replay runs as a unit test.
if(TAVRIK_FUZZ)
  add_custom_target(fuzzers)
endif()

function(tavrik_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  set(target ${F_NAME}_fuzzer)
  if(TAVRIK_FUZZ)
    add_executable(${target} ${F_SOURCES})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_dependencies(fuzzers ${target})
  else()
    add_executable(${target} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
    add_test(NAME ${target}_replay COMMAND ${target} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${F_NAME})
    set_tests_properties(${target}_replay PROPERTIES LABELS unit)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(${target} PRIVATE ${F_LIBS} tavrik_warnings)
endfunction()
