#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs README's install, package and removal commands in that order on a built build folder (the
# install into a scratch root): the removal must remove what the install put. Then checks the
# Debian package made so (CPack): its dependencies, Debian's lintian on it (any error or warning
# fails); unpacks it into a scratch root and starts the unpacked program offscreen from a fresh
# HOME (named outside code page 1252): it must fill its data folder from the package's
# share/vornat, run in it, and keep running a few seconds.
# No address in the package may be at a domain reserved for examples (scripts/reserved_domains.sh),
# the maintainer's included: a release names a real maintainer (README, "Making a release
# package"). The test command's own check (--test) is no release: there the maintainer the build
# was configured with passes whatever its domain (in a clean clone, the commit's author), and
# every other address is checked all the same.
#   bash scripts/check_package.sh [--test] [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/reserved_domains.sh
release=true
if [ "${1:-}" = --test ]; then release=false; shift; fi
build=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "check_package: FAILED: $*" >&2; exit 1; }

# README's install, package and removal, in that order, in one build folder: the install into a
# scratch root (DESTDIR in place of /usr/local), then the package, then the removal by the list
# the install wrote, which must still be that list: it removes what the install put, all of it.
for command in 'cmake --install build' 'cd build && cpack -G DEB -B package' \
               'xargs rm -f < build/install_manifest.txt'; do
  grep -qF -- "$command" README.md || fail "README no longer says \"$command\": make this check follow it"
done
installed="$scratch/installed"
DESTDIR="$installed" cmake --install "$build" >/dev/null
put=$(cd "$installed" && find . ! -type d | sed 's/^\.//' | sort)
[ -n "$put" ] || fail "the install put nothing"
(cd "$build" && cpack -G DEB -B package >/dev/null)
listed=$(sort "$build/install_manifest.txt")
if [ "$listed" != "$put" ]; then
  diff <(echo "$put") <(echo "$listed") | head -n 5
  fail "after the package, build/install_manifest.txt does not list what the install put (above)"
fi
# The removal as README gives it, within the scratch root.
(cd "$build" && sed "s|^|$installed|" install_manifest.txt | xargs rm -f)
left=$(cd "$installed" && find . ! -type d)
[ -z "$left" ] || { head -n 3 <<<"$left"; fail "README's removal leaves files the install put (above)"; }
deb=$(ls -t "$build"/package/vornat_*.deb | head -n 1)
echo "package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation2; do
  grep -q "\b$needed\b" <<<"$depends" || fail "the package does not depend on $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -q '\bxdg-utils\b' <<<"$recommends" || fail "the package does not recommend xdg-utils (xdg-open)"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
echo "Maintainer: $maintainer"
if $release && grep -qE "$(reserved_address_pattern)" <<<"$maintainer"; then
  fail "the maintainer ($maintainer) is at a domain reserved for examples: configure the build with" \
    "-DVORNAT_PACKAGE_MAINTAINER=\"Name <address>\" (README, \"Making a release package\")"
fi
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/vornat ./usr/share/applications/vornat.desktop ./usr/share/doc/vornat/copyright \
            ./usr/share/doc/vornat/changelog.gz ./usr/share/man/man1/vornat.1.gz ./usr/share/vornat/dats/vornpar.dat; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

status=0
findings=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
# (It also says when it runs as root, as a container's build does: not a finding.)
grep -v 'running with root privileges' <<<"$findings" || true
[ "$status" = 0 ] || fail "lintian finds errors or warnings"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -e "$deb" "$scratch/control"
found=$(reserved_addresses "$scratch/control" "$root")
# (A test build's maintainer is named in the control file and the changelog.)
if ! $release; then found=$(grep -vF -- "$maintainer" <<<"$found" || true); fi
[ -z "$found" ] || { echo "$found"; fail "an address at a domain reserved for examples in the package"; }

# A home named with letters outside code page 1252 (Northern Sami), as some users' are.
home="$scratch/čáhppes"
mkdir -p "$home"
# Started as the menu starts it: from the home folder, a Norwegian desktop, nothing else set.
(cd "$home" && exec env -i HOME="$home" LANG=nb_NO.UTF-8 PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/vornat" >"$scratch/out.txt" 2>&1) &
pid=$!
sleep 4
kill -0 "$pid" 2>/dev/null || { cat "$scratch/out.txt"; fail "the program ended at start"; }
data="$home/.local/share/vornat"
[ "$(readlink "/proc/$pid/cwd")" = "$data" ] || fail "the program does not run in $data"
[ -d "$data/dats/datfiles/atomdata" ] || fail "the data folder was not filled"
[ "$(sed -n 3p "$data/dats/vornpar.dat" | tr -d '\r')" = 47 ] || fail "the first start did not take nb_NO"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "check_package: OK"
