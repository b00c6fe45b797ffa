#!/usr/bin/env bash
# Random but seeded input to the real program on an Xvfb display of its own under openbox
# (scripts/monkey.py): every tool opened from the panel and the menus first, then clicks, keys and
# key floods, typed and pasted text (up to a megabyte, again and again into one field, binary data
# and images), F1 in bursts, closes (also of windows with bad values or busy) and resizes, with a
# ping after every action.
# A crash, a sanitizer report or a program that stops answering for five seconds fails it; the
# output names the seed and the last actions, and build-asan/monkey/seed-N/ keeps the log.
#   bash scripts/monkey.sh [BUILD_DIR]           (default build-asan, as the test command runs it)
#   MONKEY_SECONDS=1800 bash scripts/monkey.sh   a longer run (default 90 s)
#   MONKEY_SEED=1234 bash scripts/monkey.sh      the same actions again
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
# Debian's python3, which has python3-xlib, whatever python3 comes first on the PATH.
exec /usr/bin/python3 scripts/monkey.py --program "$build/shell/vornat" --seconds "${MONKEY_SECONDS:-90}" \
  --out "$build/monkey" --suppressions "$PWD/tests/lsan.supp" ${MONKEY_SEED:+--seed "$MONKEY_SEED"}
