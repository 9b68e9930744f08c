# Shared precompiled headers. Every batch of sources used to parse the standard library, JSON and
# glm (and the test programs GoogleTest) again, a quarter of a sanitizer compile; now each kind of
# target parses them once. clang only takes a precompiled header built with the same optimisation,
# sanitizers and macro values, so there is one holder per combination the tree uses:
#   kv_pch_library  the libraries
#   kv_pch_fuzzed   the libraries a fuzzer links (coverage instrumentation on)
#   kv_pch_test     the test programs (GoogleTest on top, and -O1 outside the sanitizer tree)
# Only third-party headers go in: project headers change every day and would rebuild everything.
option(KV_PCH "Precompile the standard library, JSON, glm and GoogleTest headers" ON)
if(KV_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # With the standard headers precompiled, g++ 12 no longer files its inlined std::string
  # internals under the system headers and reports their memcpy as out of bounds (three dozen
  # false warnings, none without). clang's tree keeps its own checks; the release tree's
  # headers cost a fifth more compile time without the precompiled headers.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow)
endif()

set(KV_PCH_HEADERS
  <algorithm> <array> <charconv> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <set> <span>
  <sstream> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant>
  <vector>
  <nlohmann/json.hpp>
  <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
set(KV_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# kv_pch_holder(NAME [TEST] [OPTIONS flag...]): an object library that only builds the header.
function(kv_pch_holder name)
  cmake_parse_arguments(ARG "TEST" "" "OPTIONS" ${ARGN})
  add_library(${name} OBJECT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/PrecompiledHolder.cpp")
  target_link_libraries(${name} PRIVATE glm::glm nlohmann_json::nlohmann_json)
  target_precompile_headers(${name} PRIVATE ${KV_PCH_HEADERS})
  if(ARG_TEST)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(${name} PRIVATE ${KV_PCH_TEST_HEADERS})
  endif()
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the timestamp the header's output is the same on every build, so ccache can
    # serve the sources that use it.
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# kv_reuse_precompiled(TARGET HOLDER)
function(kv_reuse_precompiled target holder)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# ccache serves sources that use a precompiled header only when told that the header's macros
# and time stamps may be ignored; without it every such compile would go uncached.
if(KV_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

if(KV_PCH)
  kv_pch_holder(kv_pch_library)
  if(KV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    kv_pch_holder(kv_pch_fuzzed OPTIONS -fsanitize=fuzzer-no-link)
  endif()
  if(KV_SANITIZE)
    kv_pch_holder(kv_pch_test TEST)
  else()
    kv_pch_holder(kv_pch_test TEST OPTIONS -O1)
  endif()
endif()
