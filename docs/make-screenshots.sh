#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the two windows in a real X session (Xvfb): the language
# window as it opens, and the card window after the first NEXT WORD click with SHOW TRANSLATION
# ticked. Run by hand; the PNGs are committed.
# Usage: docs/make-screenshots.sh [BUILD_DIR] [OUT_DIR] [SCALE]   (SCALE 2: QT_SCALE_FACTOR=2)
set -euo pipefail
build=${1:-build} out=${2:-docs} scale=${3:-1}
program=$(realpath "$build/cardtrainer")
mkdir -p "$out"
out=$(realpath "$out")
if [ -z "${IN_XVFB:-}" ]; then
    export IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 $((1280 * scale))x$((800 * scale))x24" "$0" "$build" "$out" "$scale"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
px() { echo $(($1 * scale)); }   # window pixels to screen pixels

"$program" & app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
select=$(xdotool search --sync --onlyvisible --name '^Select$' | head -1)
sleep 0.5
import -window "$select" "$out/language-window.png"

for place in "$(px 100) $(px 34)" "$(px 100) $(px 114)"; do   # the two combo boxes' edit fields
    read -r x y <<<"$place"
    xdotool mousemove --window "$select" "$x" "$y" click --repeat 3 1
    case $y in $(px 34)) xdotool type --delay 20 English ;; *) xdotool type --delay 20 German ;; esac
done
xdotool mousemove --window "$select" "$(px 136)" "$(px 200)" click 1   # OK
card=$(xdotool search --sync --onlyvisible --name '^Vocarta Demo!$' | head -1)
sleep 0.3
xdotool mousemove --window "$card" "$(px 500)" "$(px 472)" click 1      # SHOW TRANSLATION
for _ in 1; do
    xdotool mousemove --window "$card" "$(px 316)" "$(px 488)" click 1  # NEXT WORD
    sleep 0.2
done
sleep 0.5
import -window "$card" "$out/card-window.png"
