#!/usr/bin/env bash
# Redraws content/textures when tools/gen_textures.py is newer than what it drew.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stamp="$root/content/textures/ball.png"
[ -e "$stamp" ] && [ "$stamp" -nt "$root/tools/gen_textures.py" ] && exit 0
python3 "$root/tools/gen_textures.py"
touch "$stamp"
