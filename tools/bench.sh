#!/usr/bin/env bash
# Builds the release tree and runs every benchmark, printing the figures.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/tools/deps.sh"
configure_release
build_tree "$root/build/release"
for b in "$root"/build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 "$@"
done
