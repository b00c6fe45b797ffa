#!/usr/bin/env bash
# Makes the manual's pictures: every worked example of dats/help is run through its tool by the
# test kit, and the tool's window is saved as the picture the example names (img/*.png), in
# both languages. The test command compares each shipped picture with the window, so run this
# after changing a tool's look or an example, and commit the pictures.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
source scripts/build_env.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target test_manual
mkdir -p dats/help/nb/img dats/help/en/img
VORNAT_HELP_PICTURES="$src/dats/help" QT_QPA_PLATFORM=offscreen \
  build/tests/shell/test_manual --gtest_filter='Manual.EveryWorkedExample*'
