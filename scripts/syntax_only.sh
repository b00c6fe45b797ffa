#!/usr/bin/env bash
# The compiler launcher of scripts/clang_check.sh's tree: runs the compile for its diagnostics
# only (-fsyntax-only writes no object) and then leaves an empty object file in place of the
# real one, so that the next check compiles only what changed since.
set -euo pipefail
"$@" -fsyntax-only
out=
while [ $# -gt 0 ]; do
  [ "$1" = -o ] && out=$2
  shift
done
[ -z "$out" ] || : >"$out"
