# kv_library(NAME DEPS lib...): one static library per source folder, built from every
# .cpp in that folder. Headers are included as "<folder-path-under-src>/Header.h".
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kv_test(NAME DEPS lib...): one GoogleTest executable per test folder, from every .cpp in it.
function(kv_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kv_testsupport GTest::gtest GTest::gmock)
  if(NOT KV_SANITIZE)
    # The test programs' own code gains nothing from -O3 and costs a third more to compile; the
    # libraries they test keep the tree's optimisation (a later -O wins).
    target_compile_options(${name} PRIVATE -O1)
  endif()
  target_compile_definitions(${name} PRIVATE KV_CONTENT_DIR="${KV_CONTENT_DIR}"
    KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(labels unit ${ARG_LABELS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}")
endfunction()

# kv_fuzz(NAME SOURCE file.cpp CORPUS dir DEPS lib...): a libFuzzer target, built only in the
# clang sanitizer tree (KV_FUZZ=ON). ./test replays its committed corpus once (-runs=0);
# tools/fuzz.sh runs it for longer.
function(kv_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  if(NOT KV_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCE})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}_replay COMMAND ${name} -runs=0 -max_total_time=60 ${ARG_CORPUS})
  set_tests_properties(${name}_replay PROPERTIES LABELS "fuzz" TIMEOUT 120)
endfunction()
