#!/usr/bin/env bash
# Frame times of the game in a 1280x720 window under Mesa's software renderer (llvmpipe), during a
# scripted free-kick match: on all cores, then pinned to 2 cores. Prints the average and the 99th
# percentile of both, how long after start the first frame and the first main-menu frame were
# shown, and the CPU time the whole run took (steadier than wall time on a busy machine). Frames
# run back to back (no vertical sync, no cap) on a fixed game step, so the script replays the same
# match every time.
#   tools/bench_frames.sh [SCRIPT] [FRAMES]
# BENCH_CPUS picks the two cores of the pinned run (default 0,1) and BENCH_ALL_CPUS the cores of the
# other (default: all of them), so runs on a shared machine can keep to cores of their own.
set -euo pipefail
source "$(dirname "$0")/common.sh"
script="${1:-$root/tests/app/desktop/scripts/freekick-one-swipe.txt}"
frames="${2:-1500}"
"$root/tools/deps.sh"
"$root/tools/make_content.sh"
configure_release
cmake --build "$root/build/release" -j "$jobs" --target soccer -- --quiet
soccer="$root/build/release/src/app/desktop/soccer"
work="$root/build/release/bench-frames"
mkdir -p "$work"

run() { # run LABEL CPUS...: one timed run, its figures printed under LABEL
  local label="$1"; shift
  rm -rf "$work/data"
  local out
  out=$(/usr/bin/time -f "cpu time %U s user %S s system" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
        "$@" "$soccer" --data-dir "$work/data" --input "$script" --frames "$frames" --size 1280x720 \
        --frame-time 0.0166667 --no-vsync --fps 0 --timings 2>&1)
  echo "$out" >"$work/$label.log"
  local avg p99 first menu cpu
  avg=$(sed -n 's/.*frame time: average \([0-9.]*\) ms.*/\1/p' <<<"$out")
  p99=$(sed -n 's/.*99th percentile \([0-9.]*\) ms.*/\1/p' <<<"$out")
  first=$(sed -n 's/.*first frame shown \([0-9-]*\) ms.*/\1/p' <<<"$out")
  menu=$(sed -n 's/.*first main menu frame \([0-9-]*\) ms.*/\1/p' <<<"$out")
  cpu=$(sed -n 's/^cpu time \([0-9.]*\) s user \([0-9.]*\) s system$/\1 \2/p' <<<"$out" | awk '{printf "%.1f", $1 + $2}')
  sed -n 's/^soccer: \(window open.*\)/           \1/p' <<<"$out" >&2
  printf '%-10s average %6s ms   99th percentile %6s ms   first frame %5s ms   first menu frame %5s ms   cpu %6s s\n' \
    "$label" "$avg" "$p99" "$first" "$menu" "$cpu"
}

cpus="${BENCH_CPUS:-0,1}"
all_cpus="${BENCH_ALL_CPUS:-}"
count_cpus() { # count_cpus LIST: how many cores a taskset list such as 0,1 or 10-14 names
  local n=0 part
  IFS=, read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then n=$((n + ${part#*-} - ${part%-*} + 1)); else n=$((n + 1)); fi
  done
  echo "$n"
}

echo "frame times at 1280x720, llvmpipe, $frames frames of $(basename "$script")"
if [ -n "$all_cpus" ]; then
  run all-cores env LP_NUM_THREADS="$(count_cpus "$all_cpus")" taskset -c "$all_cpus"
else
  run all-cores env LP_NUM_THREADS="$(nproc)"
fi
run 2-cores env LP_NUM_THREADS="$(count_cpus "$cpus")" taskset -c "$cpus"
echo "target: average under 16.7 ms on 2 cores; first menu frame under 400 ms"
