#!/usr/bin/env bash
# Writes the shipped default profile, content/data/userData.bytes, from its readable starting
# values in tools/defaults/userData.json. Edit the JSON and run this; never edit the .bytes file.
# Builds the save tool first if the release tree lacks it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KV_BUILD_DIR:-$root/build/release}"
tool="$build/src/app/savetool/savetool"
if [ ! -x "$tool" ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build" --target savetool
fi
mkdir -p "$root/content/data"
# The shipped content key, not any override a developer keeps in a data directory.
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
"$tool" --content-dir "$root/content" --data-dir "$tmp" encode "$root/tools/defaults/userData.json" \
  "$root/content/data/userData.bytes"
"$tool" --content-dir "$root/content" --data-dir "$tmp" check "$root/content/data/userData.bytes"
