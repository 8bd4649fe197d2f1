#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# wait-click times only pixels no other window covers: with the floor's windows placed over the
# trainer's, or partly off the screen, it refuses with exit status 3 and names the windows and
# their places; with the floor's windows beside the trainer's it times a couple of clicks.
# Usage: refusal_check.sh WAIT_CLICK PROGRAM FLOOR
set -uo pipefail
wait_click=$(realpath "$1")
program=$(realpath "$2")
floor=$(realpath "$3")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
dir=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

# The bench's screen: the trainer's card window centres on it at 920,300 (800x600).
Xvfb -displayfd 3 -noreset -screen 0 2640x1200x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.05
done
[ -s "$dir/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$dir/display")"

# One session: the trainer, and the floor FLOOR_OFFSET pixels to the right; the exit status.
session() { # FLOOR_OFFSET
    local setup="xdotool mousemove --window \$WIN 128 34 click 1 key ctrl+a type --delay 5 English; xdotool mousemove --window \$WIN 128 114 click 1 key ctrl+a type --delay 5 German"
    "$wait_click" --first Select --card 'Vocarta Demo!' --setup "$setup" --floor-first Floor --floor-card 'Floor card' \
        --ok 136,200 --next 316,488 --region 0,0,861,440 --box 33,0,767,344 --clicks 2 \
        -- "$program" -- "$floor" card "$1" >"$dir/out" 2>"$dir/err"
}

# Offset, and what the refusal names: the windows that overlap or the one off the screen.
refused_cases=(
    # The language windows lie over each other before OK.
    '100|"Select" 258x237+0+0 and "Floor" 258x237+100+0 overlap'
    # The trainer's card window, centred by the first NEXT WORD, lies over the floor's.
    '1000|"Vocarta Demo!" 800x600+920+300 and "Floor card" 861x525+1010+13 overlap'
    # The floor's card window opens beyond the screen's right edge.
    '2000|"Floor card" 861x525+2010+13 lies partly off the 2640x1200 screen'
)
for case in "${refused_cases[@]}"; do
    offset=${case%%|*}
    named=${case#*|}
    session "$offset"
    status=$?
    [ "$status" = 3 ] || fail "offset $offset: exit status $status, not 3 (refused); stderr: $(cat "$dir/err")"
    grep -q "refusing to time" "$dir/err" && grep -qF "$named" "$dir/err" ||
        fail "offset $offset: the refusal does not say '$named': $(cat "$dir/err")"
    [ -s "$dir/out" ] && fail "offset $offset: figures printed although refused: $(cat "$dir/out")"
    echo "offset $offset refused: $(tail -n +2 "$dir/err" | head -1 | sed 's/^ *//')"
done

# Beside each other: the floor's card window centres right of 1720, at 1780,300.
session 1720 || fail "offset 1720: exit status $?, not 0; stderr: $(cat "$dir/err")"
for key in first_card_whole_ms first_card_idle_run_ms first_card_rss_kb floor_first_card_whole_ms; do
    grep -Eq "(^| )$key=[0-9]" "$dir/out" || fail "offset 1720: no $key in: $(cat "$dir/out")"
done
grep -Eq "(^| )floor_click_ms=[0-9.]+,[0-9.]+( |$)" "$dir/out" || fail "offset 1720: not two clicks timed: $(cat "$dir/out")"
echo "offset 1720 timed: $(cat "$dir/out")"
echo ok
