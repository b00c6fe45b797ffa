#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon desktop/icons/vornat.svg into the PNG sizes the desktop's icon theme
# looks for (desktop/icons/<size>/vornat.png). Run it when the SVG changes; the PNG files are
# committed and the build does not run this script. Needs Debian's librsvg2-bin (rsvg-convert).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" vornat.svg -o "$size/vornat.png"
done
