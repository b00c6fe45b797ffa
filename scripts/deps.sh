#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
# With "build", only those that building, installing and packaging the program need (README,
# "Installing").
#   bash scripts/deps.sh [build]
set -euo pipefail
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev  # the configure step asks for
                                                                     # the test and benchmark libraries
          qt6-base-dev libgl-dev fonts-liberation2
          dpkg-dev                      # dpkg-shlibdeps: the Debian package's dependencies
          qt6-tools-dev qt6-l10n-tools  # lrelease: the program's bokmål translation of Qt's texts
          qt6-translations-l10n)        # Qt's own translations (nynorsk and others)
if [ "${1:-}" != build ]; then
packages+=(ninja-build xvfb xauth
          desktop-file-utils appstream  # checks of the installed menu entry and metadata
          lintian                       # Debian's checks of the package
          poppler-utils                 # pdftotext: the printed pages' words and places
          libmuparser-dev  # benchmark only: bench/vs_muparser.cpp
          clang libclang-rt-14-dev  # scripts/clang_check.sh; the fuzz targets (scripts/fuzz.sh)
          clang-tidy                # scripts/clang_tidy.sh, run by hand
          xdotool xclip python3 python3-xlib gdb openbox  # random input to the windows (scripts/monkey.sh,
                                                          # under openbox; gdb: the stacks of a program
                                                          # that stops answering)
          qt6ct                     # the large-text tests: the desktop's font set as a desktop sets it
          orca speech-dispatcher dbus at-spi2-core  # scripts/screen_reader_check.sh
          qt6-wayland sway wtype)  # the window tests on Wayland (README: "The window tests on Wayland")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
