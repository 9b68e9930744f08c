#!/usr/bin/env bash
# The game in a real window (SDL's offscreen video driver: Mesa through EGL, no display needed) and
# the device mixer on SDL's dummy audio driver, driven by a script; screenshots are checked for what
# a player must see and kept in OUT_DIR.
#   window_test.sh SOCCER SOURCE_DIR OUT_DIR
set -uo pipefail
soccer="$1" source="$2" out="$3"
check="python3 $source/tests/app/desktop/check_screenshot.py"
rm -rf "$out" && mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Start scene, loading screen (its start button shows after a second), the main menu.
"$soccer" --data-dir "$out/data" --input "$source/tests/app/scripts/menu-to-freekick.txt" --frames 295 \
  --frame-time 0.0166667 --no-vsync --fps 0 --audio device \
  --screenshot-at 95 "$out/loading.png" --screenshot "$out/menu.png" >"$out/menu.log" 2>&1
rc=$?
cat "$out/menu.log"
[ "$rc" = 0 ] || fail "the menu run exited $rc"
grep -q "video: offscreen" "$out/menu.log" || fail "no offscreen window"
grep -q "audio: device (dummy" "$out/menu.log" || fail "no device mixer"
grep -q "main graph: state 'Main'" "$out/menu.log" || fail "the main menu was not reached"

# Loading screen: the green background, the title in white, the yellow start button with its text.
$check "$out/loading.png" \
  "background:0,0,1,0.08:#1f6b35:24:0.9" \
  "title text, two lines:0.3,0.2,0.7,0.4:any-light:200:0.05:0.7" \
  "start button:0.42,0.70,0.58,0.77:#ffd54a:24:0.4" \
  "start button text:0.42,0.70,0.58,0.77:any-dark:90:0.02:0.6" || fail "loading screen"
# Main menu: the title, the free-kick and dribble buttons with their labels.
$check "$out/menu.png" \
  "background:0,0.9,1,1:#1f6b35:24:0.9" \
  "title text, two lines:0.3,0.1,0.7,0.32:any-light:200:0.047:0.7" \
  "free-kick button:0.42,0.40,0.58,0.48:#ffd54a:24:0.4" \
  "free-kick label:0.42,0.40,0.58,0.48:any-dark:90:0.02:0.6" \
  "dribble button:0.42,0.56,0.58,0.63:#ffd54a:24:0.4" || fail "main menu"

# A free-kick match with one swipe: the ready screen's tap, then a swipe from the ball up into
# the target's ring. Screenshots just before the swipe and 40 frames after it, with the ball on its
# way into the top corner.
"$soccer" --data-dir "$out/data-freekick" --input "$source/tests/app/desktop/scripts/freekick-one-swipe.txt" \
  --frames 650 --frame-time 0.0166667 --no-vsync --fps 0 --audio device \
  --screenshot-at 598 "$out/before-kick.png" --screenshot "$out/after-kick.png" >"$out/freekick.log" 2>&1
rc=$?
cat "$out/freekick.log"
[ "$rc" = 0 ] || fail "the free-kick run exited $rc"
grep -q "main graph: state 'Match'" "$out/freekick.log" || fail "the match was not reached"
# Both: the grass, the goal's crossbar and post in white, the HUD clock's text on its dark bar.
for shot in before-kick after-kick; do
  $check "$out/$shot.png" \
    "grass:0,0.6,1,1:#3cc050:40:0.8" \
    "crossbar:0.37,0.292,0.63,0.302:any-light:200:0.6" \
    "left post:0.349,0.32,0.357,0.45:any-light:200:0.6" \
    "HUD clock text:0.49,0.035,0.545,0.09:any-light:150:0.02:0.6" || fail "$shot"
done
# Before the kick the ball lies on its spot; after it, the spot is bare and the ball is at the ring.
$check "$out/before-kick.png" \
  "ball on its spot:0.485,0.67,0.515,0.71:any-light:215:0.55" \
  "nothing at the ring yet:0.535,0.335,0.56,0.37:any-light:215:0:0.02" || fail "before the kick"
$check "$out/after-kick.png" \
  "spot without the ball:0.485,0.67,0.515,0.71:any-light:215:0:0.45" \
  "ball at the ring:0.535,0.335,0.56,0.37:any-light:215:0.1" || fail "after the kick"

# A dribble run from the main menu's dribble button: the ready screen's tap, then no steering, so
# the ball rolls straight down the middle past the first rows, which leave the middle open. One
# screenshot about twelve seconds into the run: the course between its white side lines, the ball
# on it, the blocks of the rows coming up, and the run's bar at the top. Another at the end of the
# stage, the swipe being made: the runner beside the ball, the goal with its keeper, the stands.
"$soccer" --data-dir "$out/data-dribble" --input "$source/tests/app/desktop/scripts/dribble-run.txt" --seed 1 \
  --frames 1700 --frame-time 0.0166667 --no-vsync --fps 0 --audio device \
  --screenshot-at 1300 "$out/dribble-run.png" --screenshot-at 1680 "$out/dribble-kick.png" >"$out/dribble.log" 2>&1
rc=$?
cat "$out/dribble.log"
[ "$rc" = 0 ] || fail "the dribble run exited $rc"
grep -q "scene 'dribble' loaded" "$out/dribble.log" || fail "the dribble scene was not reached"
grep -q "main graph: state 'Match'" "$out/dribble.log" || fail "the dribble match was not reached"
$check "$out/dribble-run.png" \
  "grass beside the course:0,0.3,0.2,1:#58e365:40:0.9" \
  "course under and ahead of the ball:0.42,0.6,0.58,0.95:#a3ff9d:40:0.8" \
  "left side line:0.29,0.94,0.31,0.97:any-light:235:0.2" \
  "right side line:0.69,0.94,0.71,0.97:any-light:235:0.2" \
  "ball in the middle of the course:0.49,0.51,0.51,0.555:any-light:230:0.8" \
  "blocks on the rows ahead:0.38,0.13,0.62,0.6:#3798ff:40:0.02" \
  "the run's score on its bar:0.635,0.03,0.665,0.085:any-light:200:0.03:0.6" || fail "dribble run"
$check "$out/dribble-kick.png" \
  "stands behind the goal:0,0.05,1,0.2:#304c78:30:0.6" \
  "crossbar:0.36,0.252,0.62,0.26:any-light:230:0.6" \
  "runner's shirt beside the ball:0.27,0.31,0.33,0.41:#1f6fff:40:0.5" \
  "grass in front of the goal:0.3,0.75,0.7,0.95:#85ff81:40:0.5" || fail "dribble final shot"

[ "$failures" = 0 ] && echo "window checks pass"
exit "$failures"
