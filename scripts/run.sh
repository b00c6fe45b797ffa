#!/usr/bin/env bash
# Builds the program and starts it in the per-user data folder, which is filled from the
# shipped dats/ on first start and never overwritten afterwards.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ ! -x build/shell/vornat ]; then
  echo "The program window is not built yet; the engines and their tests are (bash scripts/test.sh)."
  exit 0
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/vornat"
mkdir -p "$data"
cp -rn "$src/dats" "$data/"
# About's home page link opens the program's README beside the data.
cp "$src/README.md" "$data/README.md"
cd "$data"
exec "$src/build/shell/vornat"
