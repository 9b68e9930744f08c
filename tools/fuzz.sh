#!/usr/bin/env bash
# Runs every libFuzzer target of the sanitizer tree for a while (default 600 s each), starting from
# its committed corpus. Inputs the fuzzer adds go to build/asan/fuzz/<target>/corpus and findings
# (crash-*, leak-*, timeout-*, oom-*) to build/asan/fuzz/<target>/, so the committed corpus stays
# small; a finding belongs in the committed corpus once its fault is fixed.
#
# Usage: tools/fuzz.sh [seconds] [target-regex]
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds="${1:-600}"
filter="${2:-.}"
tree="$root/build/asan"

"$root/tools/deps.sh"
[ -f "$tree/build.ninja" ] || configure_asan
build_tree "$tree"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# kv_fuzz registers a replay test per target: "<exe> -runs=0 ... <corpus>"; take both from there.
mapfile -t commands < <(ctest --test-dir "$tree" -N -V -L fuzz | sed -n 's/^[0-9]*: Test command: //p')

status=0
ran=0
for command in "${commands[@]}"; do
  exe="${command%% *}"
  corpus="${command##* \"}"
  corpus="${corpus%\"}"
  name="$(basename "$exe")"
  [[ "$name" =~ $filter ]] || continue
  ran=$((ran + 1))
  work="$tree/fuzz/$name"
  mkdir -p "$work/corpus"
  echo "[fuzz] $name: $seconds s from $corpus"
  if (cd "$work" && "$exe" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$corpus") >"$work/log.txt" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log.txt" | sed "s/^/[fuzz] $name: /"
  else
    echo "[fuzz] $name FAILED (log: $work/log.txt)"
    tail -n 40 "$work/log.txt"
    status=1
  fi
done

if [ "$ran" -eq 0 ]; then
  echo "[fuzz] no fuzz target matches '$filter' in $tree"
  exit 1
fi
exit "$status"
