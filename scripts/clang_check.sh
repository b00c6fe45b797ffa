#!/usr/bin/env bash
# Compiles every source file of the tree with clang, each file on its own as an editor built on
# clang reads it, with the plain build's flags (warnings as the gcc build has them, each an
# error), for the compiler's diagnostics only: no object or program is made
# (scripts/syntax_only.sh), and a second check compiles only what changed and what failed. The
# program itself is built with gcc (README: "Compilers"); this keeps the tree clean for clang
# too. Fails on any error or warning. The tree is build-clang/; `clang_check.sh configure` only
# makes it (its compile commands are what scripts/clang_tidy.sh reads).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${jobs:-$(nproc)}
out=build-clang
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DVORNAT_UNITY_BUILD=OFF -DVORNAT_WERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/syntax_only.sh" >/dev/null
[ "${1:-}" = configure ] && exit 0
# Every compile step of the tree, and what they need generated first (resources); no link.
mapfile -t objects < <(ninja -C "$out" -t targets all | sed -n 's/: CXX_COMPILER__.*//p')
ninja -C "$out" -j "$jobs" --quiet "${objects[@]}"
echo "clang_check: ${#objects[@]} files compiled with clang"
