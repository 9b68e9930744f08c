#!/bin/bash
# The same seed and the same script give the same --json output, byte for byte, on fresh profiles.
set -e
sim="$1"; script="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work/a" "$work/b"
"$sim" freekick --style single --seed 11 --player script "$script" --data-dir "$work/a" --json > "$work/a.json"
"$sim" freekick --style single --seed 11 --player script "$script" --data-dir "$work/b" --json > "$work/b.json"
cmp "$work/a.json" "$work/b.json"
"$sim" freekick --style vs --seed 11 --data-dir "$work/a/vs" --json > "$work/va.json"
"$sim" freekick --style vs --seed 11 --data-dir "$work/b/vs" --json > "$work/vb.json"
cmp "$work/va.json" "$work/vb.json"
grep -q '"kicks"' "$work/a.json"
echo "replays match"
