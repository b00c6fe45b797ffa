#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from one commit, each time in a fresh clone under a folder of
# its own name and depth, with the README's commands as they stand, and compares what the two
# packages install (and their control information) byte for byte: the package must not depend on
# where, when or how it was built. As on a fresh machine, nothing is exported: no
# SOURCE_DATE_EPOCH (the build takes its times from the commit itself), no generator, compiler
# cache or flags (any the caller exported are taken away). The first build uses CMake's default
# generator (Make), as the README's commands do; the second Ninja, as the project's scripts do.
# Two full builds of the program: some minutes with 4 jobs.
#   bash scripts/check_reproducible.sh [COMMIT]     (default: HEAD; uncommitted changes are not built)
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs=${jobs:-4}
commit=$(git -C "$src" rev-parse --verify "${1:-HEAD}^{commit}")
unset SOURCE_DATE_EPOCH CMAKE_GENERATOR CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER \
  CXXFLAGS CFLAGS CPPFLAGS LDFLAGS
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

folders=("$scratch/a/vornat" "$scratch/second/build-here/vornat-source")
generators=("" "-G Ninja")
for n in 0 1; do
  dir=${folders[$n]}
  echo "== build $((n + 1)) of $commit in $dir (${generators[$n]:-default generator})"
  git clone -q --no-checkout "$src" "$dir"
  git -C "$dir" checkout -q --detach "$commit"
  # The README's commands ("Installing"), from the clone's folder.
  (cd "$dir" &&
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${generators[$n]} >/dev/null &&
    cmake --build build -j "$jobs" --target vornat >/dev/null &&
    cd build && cpack -G DEB -B package >/dev/null)
  deb=$(ls "$dir"/build/package/vornat_*.deb)
  dpkg-deb -x "$deb" "$scratch/root$n"
  dpkg-deb -e "$deb" "$scratch/root$n/DEBIAN"
done

if diff -r "$scratch/root0" "$scratch/root1"; then
  echo "check_reproducible: OK ($(find "$scratch/root0" -type f | wc -l) files the same)"
else
  echo "check_reproducible: FAILED: the two packages install different files" >&2
  exit 1
fi
