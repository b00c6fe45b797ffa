#!/usr/bin/env bash
# The platform layer's folders use one another in one direction: the windows (windows/, and the
# manual's window in help/) use the parts below them, and those never reach up into a window.
# A part below that must find a window goes through what the windows fill in for it
# (services/window_lookup_p.h). Fails on an include of a platform folder that the table below
# does not allow its folder (types.h, hooks.h and qtext.h, at the top, every folder may include).
# A function a header declares is defined in that header's folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders its files may include besides its own
allowed=(
  "help: windows text access services drawing resources"
  "windows: text access services drawing resources"
  "text: access services drawing resources"
  "access: services drawing resources"
  "services: drawing resources"
  "drawing: resources"
  "resources:"
)

failed=0
for row in "${allowed[@]}"; do
  folder=${row%%:*}
  may=" ${row#*:} "
  while IFS=: read -r file _ line; do
    used=$(sed -E 's@.*"platform/([a-z_]+)/([^"]+)".*@\1 \1/\2@' <<<"$line")
    target=${used%% *} header=${used#* }
    [ "$target" = "$folder" ] && continue
    [[ "$may" == *" $target "* ]] && continue
    echo "$file: includes platform/$header, but $folder/ may not use $target/ (scripts/check_layers.sh)"
    failed=1
  done < <(grep -Hn '^#include "platform/[a-z_]*/' "platform/$folder"/* || true)
done
exit $failed
