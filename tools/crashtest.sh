#!/usr/bin/env bash
# Runs the save-file crash test with more kills than ./test does (50): a child saves in a loop and
# is killed at random moments; after each kill the next load must give the last or the next save.
#
# Usage: tools/crashtest.sh [--runs N] [--seed S] [--asan]
#   --runs N   number of kills (default 500)
#   --seed S   replay the random kill moments of an earlier run (its output names the seed)
#   --asan     use the sanitizer tree instead of the release tree
set -euo pipefail
source "$(dirname "$0")/common.sh"

runs=500
seed=""
tree="$root/build/release"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --asan) tree="$root/build/asan"; shift ;;
    *) echo "usage: tools/crashtest.sh [--runs N] [--seed S] [--asan]" >&2; exit 2 ;;
  esac
done

"$root/tools/deps.sh"
if [ "$tree" = "$root/build/asan" ]; then
  [ -f "$tree/build.ninja" ] || configure_asan
else
  [ -f "$tree/build.ninja" ] || configure_release
fi
cmake --build "$tree" -j "$jobs" --target test_persistence -- --quiet

export KV_CRASH_RUNS="$runs"
[ -n "$seed" ] && export KV_CRASH_SEED="$seed"
exec "$tree/tests/game/persistence/test_persistence" --gtest_filter='KvFileCrash.*'
