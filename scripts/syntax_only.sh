#!/usr/bin/env bash
# The compiler launcher of scripts/clang_check.sh's tree: runs the compile for its diagnostics
# only (-fsyntax-only writes no object) and then leaves an empty object file in place of the
# real one, so that the next check compiles only what changed since. A compile that fails (an
# error, or a warning: the tree builds with -Werror) leaves no object, so the next check
# compiles that file again and shows its diagnostics again.
set -euo pipefail
out=
for ((i = 1; i < $#; i++)); do
  [ "${!i}" = -o ] && { j=$((i + 1)); out=${!j}; }
done
[ -z "$out" ] || rm -f "$out"
"$@" -fsyntax-only
[ -z "$out" ] || : >"$out"
