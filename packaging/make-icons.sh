#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon's PNG sizes from icons/cardtrainer.svg (run by hand; the PNGs are
# committed so that building needs no SVG renderer). Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" cardtrainer.svg -o "${size}x${size}/cardtrainer.png"
done
