#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (bench/ has a file of its own that turns off
# one check more) over every source file of the tree, or over the files named,
# $jobs files at a time, after compiling the tree with clang (scripts/clang_check.sh, whose
# build-clang/ holds the compile commands). Fails on any finding. Run by hand: over the whole
# tree it took 34 minutes on 2 cores, twice the rest of the test command (README: "Compilers").
#   bash scripts/clang_tidy.sh                      # the whole tree
#   bash scripts/clang_tidy.sh core/balance/*.cpp   # some files
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export jobs=${jobs:-$(nproc)}
bash scripts/clang_check.sh
files="(core|settings|platform|framework|shell|tools|tests|bench)/.*"
if [ $# -gt 0 ]; then
  files="($(printf '%s|' "$@" | sed 's/[.+]/\\&/g; s/|$//'))"
fi
run-clang-tidy -p build-clang -j "$jobs" -quiet "^$PWD/$files\$"
