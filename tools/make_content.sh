#!/usr/bin/env bash
# Regenerates content that is produced by scripts rather than written by hand.
# Each generator skips its work when its output is newer than its inputs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
for gen in "$root"/tools/gen_*.sh; do
  [ -e "$gen" ] || continue
  "$gen"
done
