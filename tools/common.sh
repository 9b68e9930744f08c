# Shared by ./run and ./test: timing of phases and the CMake trees.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# Cache hits across clones of the project in other folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

phase() { # phase NAME CMD... : runs CMD and prints how long it took
  local name="$1"; shift
  local t0=${EPOCHREALTIME/./} rc=0
  "$@" || rc=$?
  local ms=$(( (${EPOCHREALTIME/./} - t0) / 1000 ))
  printf '[phase] %-20s %4d.%01d s\n' "$name" $((ms / 1000)) $((ms % 1000 / 100))
  return $rc
}

# Both trees compile each library and test folder as a few combined files: the headers (the
# standard library, JSON, the test framework) are parsed once per batch instead of once per file,
# which saves a large part of a cold build on a small machine.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
# One ctest test per test program: the program runs all its cases in one process (a failure
# still names its cases in the output). Per-case runs: configure without it, or
# build/<tree>/tests/.../test_x --gtest_filter='Suite.*'.
whole=(-DKV_TEST_WHOLE_PROGRAMS=ON)

configure_release() {
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release "${unity[@]}" \
    "${whole[@]}" -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

configure_asan() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE= \
    -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_BENCH=OFF "${unity[@]}" "${whole[@]}" \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

build_tree() { cmake --build "$1" -j "$jobs" -- --quiet; }
