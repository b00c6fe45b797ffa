#!/usr/bin/env bash
# Builds the program (no tests) and starts it as the desktop's menu does, from the home folder:
# the program runs in its per-user data folder, which it fills from the source tree's dats/ on
# first start and never overwrites afterwards.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
bash scripts/deps.sh
source scripts/build_env.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The program only: the tests and benchmarks are built by scripts/test.sh.
cmake --build build -j "$(nproc)" --target vornat
cd "$HOME"
exec "$src/build/shell/vornat"
