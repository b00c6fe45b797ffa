#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from one commit, each time in a fresh clone under a folder of
# its own name and depth, and compares the installed files of the two packages byte for byte:
# the package must not depend on where it was built. SOURCE_DATE_EPOCH is the commit's time (as
# Debian's package build sets it), and no compiler cache is used: a cached object would hide a
# difference. Two full builds of the program: some minutes with 4 jobs.
#   bash scripts/check_reproducible.sh [COMMIT]     (default: HEAD; uncommitted changes are not built)
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
jobs=${jobs:-4}
source "$src/scripts/build_env.sh"
commit=$(git -C "$src" rev-parse --verify "${1:-HEAD}^{commit}")
SOURCE_DATE_EPOCH=$(git -C "$src" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH CCACHE_DISABLE=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

folders=("$scratch/a/vornat" "$scratch/second/build-here/vornat-source")
for n in 0 1; do
  dir=${folders[$n]}
  echo "== build $((n + 1)) of $commit in $dir"
  git clone -q --no-checkout "$src" "$dir"
  git -C "$dir" checkout -q --detach "$commit"
  cmake -S "$dir" -B "$dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DVORNAT_BENCH=OFF >/dev/null
  cmake --build "$dir/build" -j "$jobs" --target vornat >/dev/null
  (cd "$dir/build" && cpack -G DEB -B "$dir/package" >/dev/null)
  dpkg-deb -x "$(ls "$dir"/package/vornat_*.deb)" "$scratch/root$n"
done

if diff -r "$scratch/root0" "$scratch/root1"; then
  echo "check_reproducible: OK ($(find "$scratch/root0" -type f | wc -l) files the same)"
else
  echo "check_reproducible: FAILED: the two packages install different files" >&2
  exit 1
fi
