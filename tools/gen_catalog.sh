#!/usr/bin/env bash
# Regenerates the catalog templates and the experience table from tools/catalog/ (gen_catalog.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
python3 "$root/tools/gen_catalog.py"
