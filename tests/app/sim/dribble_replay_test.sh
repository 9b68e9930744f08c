#!/bin/bash
# Dribble matches replay: the same seed and the same script, or the same seed and the bot, give the
# same --json output byte for byte on fresh profiles.
set -e
sim="$1"; script="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/a" "$work/b"
"$sim" dribble --style single --seed 7 --player script "$script" --data-dir "$work/a" --json > "$work/a.json"
"$sim" dribble --style single --seed 7 --player script "$script" --data-dir "$work/b" --json > "$work/b.json"
cmp "$work/a.json" "$work/b.json"
"$sim" dribble --style vs --seed 5 --data-dir "$work/a/vs" --json > "$work/va.json"
"$sim" dribble --style vs --seed 5 --data-dir "$work/b/vs" --json > "$work/vb.json"
cmp "$work/va.json" "$work/vb.json"
grep -q '"runs"' "$work/a.json"
grep -q '"opponent"' "$work/va.json"
echo "dribble replays match"
