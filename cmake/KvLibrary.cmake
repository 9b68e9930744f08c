# kv_library(NAME DEPS lib...): one static library per source folder, built from every
# .cpp in that folder. Headers are included as "<folder-path-under-src>/Header.h".
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY KV_COMPILED_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kv_test(NAME DEPS lib...): one GoogleTest executable per test folder, from every .cpp in it.
# ctest knows each test case on its own (ctest -R Suite.Case), unless KV_TEST_WHOLE_PROGRAMS is on:
# then each program is one ctest test that runs all its cases in one process. ./test does that: a
# process per case cost more than the cases themselves in the sanitizer tree (start-up, shadow
# memory, registrations), and the programs no longer run at build time to list their cases.
option(KV_TEST_WHOLE_PROGRAMS "One ctest test per test program instead of one per test case" OFF)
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
  if(KV_TEST_WHOLE_PROGRAMS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  else()
    # Listed when ctest starts, not after every link: a sanitizer program starts slowly.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${labels}")
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_TEST_PROGRAMS ${name})
endfunction()

# kv_fuzz(NAME SOURCE file.cpp CORPUS dir DEPS lib... [COVERAGE lib...]): a libFuzzer target,
# built only in the clang sanitizer tree (KV_FUZZ=ON). ./test replays its committed corpus once
# (-runs=0); tools/fuzz.sh runs it for longer. COVERAGE names the libraries whose code the inputs
# reach (DEPS when not given): only they get coverage instrumentation, in kv_finish_targets. The
# rest of the tree, the engine and physics above all, runs its tests several times faster without.
function(kv_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS;COVERAGE" ${ARGN})
  if(NOT KV_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCE})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}_replay COMMAND ${name} -runs=0 -max_total_time=60 ${ARG_CORPUS})
  set_tests_properties(${name}_replay PROPERTIES LABELS "fuzz" TIMEOUT 120)
  if(NOT ARG_COVERAGE)
    set(ARG_COVERAGE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_FUZZED_LIBRARIES ${ARG_COVERAGE})
endfunction()

# kv_precompile(TARGET): gives a library or program outside kv_library the shared precompiled
# headers too (its folder's CMakeLists calls it after creating the target).
function(kv_precompile name)
  set_property(GLOBAL APPEND PROPERTY KV_COMPILED_LIBRARIES ${name})
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/KvPrecompiled.cmake")

# Every program of an unsanitized tree allocates through mimalloc: loading a scene and playing a
# match make many small allocations of short life, which it serves in a fraction of the C library's
# time. The sanitizer tree keeps the allocator its runtime brings.
function(kv_link_allocator dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE mimalloc)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kv_link_allocator("${sub}")
  endforeach()
endfunction()

# Called once at the end of the top-level CMakeLists, when every target exists.
function(kv_finish_targets)
  if(NOT KV_SANITIZE)
    kv_link_allocator("${CMAKE_SOURCE_DIR}")
  endif()
  get_property(libraries GLOBAL PROPERTY KV_COMPILED_LIBRARIES)
  get_property(tests GLOBAL PROPERTY KV_TEST_PROGRAMS)
  get_property(fuzzed GLOBAL PROPERTY KV_FUZZED_LIBRARIES)
  list(REMOVE_DUPLICATES fuzzed)

  foreach(lib ${fuzzed})
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "kv_fuzz COVERAGE names ${lib}, which is not a target")
    endif()
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()

  if(KV_PCH)
    foreach(lib ${libraries})
      if(lib IN_LIST fuzzed)
        kv_reuse_precompiled(${lib} kv_pch_fuzzed)
      else()
        kv_reuse_precompiled(${lib} kv_pch_library)
      endif()
    endforeach()
    foreach(test ${tests})
      kv_reuse_precompiled(${test} kv_pch_test)
    endforeach()
  endif()
endfunction()
