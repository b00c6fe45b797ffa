#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a configured build into a staging folder and checks it as a desktop would see it: the
# program, the shipped data, the menu entry (desktop-file-validate), the icons and the AppStream
# metadata (appstreamcli validate, without the network).
#   check_install.sh BUILD_DIR STAGING_DIR
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null

fail() { echo "FAILED: $*" >&2; exit 1; }
[ -x "$stage/usr/bin/vornat" ] || fail "no program in bin/"
[ -d "$stage/usr/share/vornat/dats/datfiles" ] || fail "no shipped data in share/vornat/dats/"
[ -f "$stage/usr/share/vornat/dats/vornpar.dat" ] || fail "no settings file in share/vornat/dats/"
[ -f "$stage/usr/share/vornat/README.md" ] || fail "no README in share/vornat/"
copyright="$stage/usr/share/doc/vornat/copyright"
[ -f "$copyright" ] || fail "no copyright file in share/doc/vornat/"
for licence in GPL-3.0-or-later Apache-2.0 MIT; do
  grep -q "^License: $licence\$" "$copyright" || fail "copyright file without the $licence licence text"
done

desktop="$stage/usr/share/applications/vornat.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop"
for key in 'Name' 'Name\[nb\]' 'Comment' 'Comment\[nb\]'; do
  grep -q "^$key=" "$desktop" || fail "desktop entry without $key"
done
grep -qx 'Categories=Education;Science;Chemistry;' "$desktop" || fail "desktop entry categories"

icons="$stage/usr/share/icons/hicolor"
[ -f "$icons/scalable/apps/vornat.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/vornat.png"
  [ -f "$png" ] || fail "no ${size} px icon"
  # The PNG's width and height (bytes 17-24 of its header) are the folder's size.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$dims" = "$size $size" ] || fail "$png is $dims"
done

metainfo=$(ls "$stage"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo"
grep -q '<launchable type="desktop-id">vornat.desktop</launchable>' "$metainfo" || fail "metainfo launchable"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "metainfo licence"
echo "install into $stage: OK"
