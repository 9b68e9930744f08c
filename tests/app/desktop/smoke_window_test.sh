#!/usr/bin/env bash
# The program opens its window and sound device, runs frames and writes a screenshot of the size
# asked for; then the flags that end at once.
#   smoke_window_test.sh SOCCER OUT_DIR
set -uo pipefail
soccer="$1" out="$2"
rm -rf "$out" && mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$soccer" --data-dir "$out/data" --frames 20 --size 640x360 --screenshot "$out/shot.png" --timings >"$out/log" 2>&1
rc=$?
cat "$out/log"
[ "$rc" = 0 ] || fail "exit $rc"
grep -q "ran 20 frames" "$out/log" || fail "did not run 20 frames"
grep -q "frame time: average" "$out/log" || fail "no frame-time figures"
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$out/shot.png" 2>/dev/null)
[ "$size" = 640x360 ] || fail "screenshot is '$size', not 640x360"
# A screenshot that cannot be written is an error, not silence.
"$soccer" --data-dir "$out/data" --frames 2 --screenshot /proc/no/such/dir/x.png >/dev/null 2>&1 && fail "unwritable screenshot passed"
# No sound device: the null mixer, chosen by itself; asked for the device, the game refuses to start.
SDL_AUDIODRIVER=no-such-driver "$soccer" --data-dir "$out/data" --frames 2 >"$out/null.log" 2>&1 || fail "no device: exit $?"
grep -q "audio: null (no audio" "$out/null.log" || fail "no device: $(grep audio "$out/null.log")"
SDL_AUDIODRIVER=no-such-driver "$soccer" --data-dir "$out/data" --frames 2 --audio device >/dev/null 2>&1 \
  && fail "--audio device without a device started"
"$soccer" --data-dir "$out/data" --frames 2 --audio null >"$out/asked.log" 2>&1
grep -q "audio: null (asked for)" "$out/asked.log" || fail "--audio null"
"$soccer" --version >"$out/version" && grep -q "^soccer [0-9]" "$out/version" || fail "--version"
"$soccer" --help >"$out/help" && grep -q -- "--screenshot PATH" "$out/help" || fail "--help"
[ "$failures" = 0 ] && echo "window smoke passes"
exit "$failures"
