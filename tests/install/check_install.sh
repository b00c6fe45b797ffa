#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a configured build into a staging folder and checks it as a desktop would see it: the
# program with its manual page, the shipped data and the users' notes, the menu entry
# (desktop-file-validate), the icons and the AppStream metadata (appstreamcli validate, without
# the network, and converted as a software centre's catalogue is made).
#   check_install.sh BUILD_DIR STAGING_DIR
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
# (The component by name: build/install_manifest.txt stays the list of a user's own install.)
cmake --install "$build" --prefix "$stage/usr" --component vornat >/dev/null

fail() { echo "FAILED: $*" >&2; exit 1; }
[ -x "$stage/usr/bin/vornat" ] || fail "no program in bin/"
[ -d "$stage/usr/share/vornat/dats/datfiles" ] || fail "no shipped data in share/vornat/dats/"
[ -f "$stage/usr/share/vornat/dats/vornpar.dat" ] || fail "no settings file in share/vornat/dats/"
readme="$stage/usr/share/vornat/README.md"
[ -f "$readme" ] || fail "no README in share/vornat/"
# The notes beside the data are for users: where their data lives and the manual, no build notes.
grep -q '~/.local/share/vornat' "$readme" || fail "the README does not say where the data lives"
grep -q 'dats/help/' "$readme" || fail "the README does not name the manual"
if grep -qi 'cmake\|ctest' "$readme"; then fail "the installed README holds build notes"; fi
# shellcheck disable=SC2016  # Markdown's backquotes
for folder in $(grep -o '`dats/[a-z]*/`' "$readme" | tr -d '`' | sort -u); do
  [ -d "$stage/usr/share/vornat/$folder" ] || fail "the README names $folder, which is not shipped"
done
# shellcheck disable=SC2016
grep -q '^- `dats/database/`: the chemical database' "$readme" || fail "the README does not name the database's folder"
[ -f "$stage/usr/share/vornat/screenshots/main-window.png" ] || fail "no screenshot in share/vornat/"
man=$(gzip -dc "$stage/usr/share/man/man1/vornat.1.gz") || fail "no manual page vornat.1.gz"
for section in NAME SYNOPSIS DESCRIPTION LANGUAGE 'DATA FOLDER' FILES; do
  grep -q "^\.SH $section\$" <<<"$man" || fail "manual page without $section"
done
# Dated (by the commit) and with its version.
grep -q '^\.TH VORNAT 1 "[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}" "vornat [0-9.]*" ' <<<"$man" || fail "manual page without its date"
if grep -q '@VORNAT_' <<<"$man"; then fail "manual page with a placeholder"; fi
# Each data folder the page names is shipped, and the one it says holds the chemical database
# holds it.
folders=$(sed -n 's|^\.I ~/\.local/share/vornat/\(dats/[a-z]*\)/$|\1|p' <<<"$man")
for folder in $folders; do
  [ -d "$stage/usr/share/vornat/$folder" ] || fail "the manual page names $folder/, which is not shipped"
done
database=$(grep -A1 '^\.I ~/\.local/share/vornat/dats/' <<<"$man" | grep -B1 '^The chemical database' |
  sed -n 's|^\.I ~/\.local/share/vornat/\(dats/[a-z]*\)/$|\1|p')
if [ -z "$database" ] || [ ! -f "$stage/usr/share/vornat/$database/uorganisk.dat" ]; then
  fail "the manual page does not name the chemical database's folder"
fi
gzip -dc "$stage/usr/share/doc/vornat/changelog.gz" | head -n 1 |
  grep -q '^vornat ([0-9.]*) unstable; urgency=medium$' || fail "no Debian changelog"
# Nothing installed names an address at a domain reserved for examples, but the maintainer the
# build was configured with, who signs the changelog (whether it may be released so is the
# package check's question: scripts/check_package.sh).
source "$(dirname "$0")/../../scripts/reserved_domains.sh"
maintainer=$(gzip -dc "$stage/usr/share/doc/vornat/changelog.gz" | sed -n 's/^ -- \(.*>\)  .*$/\1/p')
found=$(reserved_addresses "$stage" | grep -vF -- "${maintainer:-no maintainer}" || true)
[ -z "$found" ] || { echo "$found"; fail "an address at a domain reserved for examples in the installation"; }
copyright="$stage/usr/share/doc/vornat/copyright"
[ -f "$copyright" ] || fail "no copyright file in share/doc/vornat/"
for licence in GPL-3.0-or-later Apache-2.0 MIT; do
  grep -q "^License: $licence\$" "$copyright" || fail "copyright file without the $licence licence text"
done

desktop="$stage/usr/share/applications/vornat.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop"
for key in Name GenericName Comment Keywords; do
  for lang in '' '\[nb\]' '\[nn\]'; do
    grep -q "^$key$lang=" "$desktop" || fail "desktop entry without $key$lang"
  done
done
grep -qx 'Categories=Education;Science;Chemistry;' "$desktop" || fail "desktop entry categories"
grep -qx 'StartupNotify=true' "$desktop" || fail "desktop entry without StartupNotify=true"
# The program opens no file given on its command line: no file types, no %f.
grep -qx 'Exec=vornat' "$desktop" || fail "desktop entry Exec"
if grep -q '^MimeType=' "$desktop"; then fail "desktop entry with MimeType"; fi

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
# A software centre's catalogue keeps each language's description whole: the English items in
# the English one only, the Norwegian in the Norwegian one.
catalogue=$(appstreamcli convert --format=yaml "$metainfo" -)
description() {  # the description of one language (C or nb) from the catalogue
  awk -v lang="$1" '/^Description:/ {d = 1; next} d && /^[^ ]/ {d = 0}
                    d && /^  [a-zA-Z_]+:/ {l = ($1 == lang ":")} d && l' <<<"$catalogue"
}
english=$(description C)
norwegian=$(description nb)
grep -q 'Calculators, molar masses' <<<"$english" || fail "the English description lost its items"
grep -q 'Kalkulatorer, molmasser' <<<"$norwegian" || fail "the Norwegian description lost its items"
grep -q 'Et kjemiverktøy' <<<"$norwegian" || fail "the Norwegian description lost its text"
if grep -q 'Kalkulatorer\|Et kjemiverktøy' <<<"$english"; then fail "Norwegian in the English description"; fi
if grep -q 'Calculators\|A chemistry workbench' <<<"$norwegian"; then fail "English in the Norwegian description"; fi
echo "install into $stage: OK"
