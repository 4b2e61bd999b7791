#!/usr/bin/env bash
# Sets up, builds and starts VCWinLog in a working folder (default ./contest) that holds the
# supplied chapter table. Usage: ./run.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/prepare.sh --program

folder="${1:-contest}"
mkdir -p "$folder"
if ! ls "$folder" | grep -qi '^vcchapters\.txt$'; then
  cp data/VCChapters.txt "$folder/"
fi
exec ./build/vcwinlog --dir "$folder"
