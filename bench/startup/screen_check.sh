#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# wait-screen times every wait it names, on the trainer and on the floor, each on an X server of
# its own: one session of one round gives each figure once (NEXT WORD twice), every one of them a
# number of milliseconds, with the CPU and the pixels changed beside it; and where the floor is
# to show what the trainer shows, it changes as many pixels.
# Usage: screen_check.sh WAIT_SCREEN PROGRAM FLOOR
set -uo pipefail
wait_screen=$(realpath "$1")
program=$(realpath "$2")
floor=$(realpath "$3")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
dir=$(mktemp -d)
servers=()
cleanup() {
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

displays=
for side in program floor; do
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$dir/$side" 2>/dev/null &
    servers+=($!)
    for _ in $(seq 200); do
        [ -s "$dir/$side" ] && break
        sleep 0.05
    done
    [ -s "$dir/$side" ] || fail "Xvfb did not start"
    displays+="${displays:+,}:$(cat "$dir/$side")"
done

# A loaded machine may leave a program a long while before it draws: a long quiet time, so that
# no wait ends before its change comes.
setup="xdotool mousemove --window \$WIN 128 34 click 1 key ctrl+a type --delay 5 English; xdotool mousemove --window \$WIN 128 114 click 1 key ctrl+a type --delay 5 German"
"$wait_screen" --displays "$displays" --setup "$setup" --rounds 1 --quiet 400 -- "$program" -- "$floor" card >"$dir/out" 2>"$dir/err" ||
    fail "exit status $?; stderr: $(cat "$dir/err")"
ms='[0-9]+\.[0-9]{3}'
for prefix in "" floor_; do
    for key in ok first help list_box list back tab_press tab_release; do
        grep -Eq "(^| )$prefix$key=$ms( |$)" "$dir/out" || fail "not one figure for $prefix$key in: $(cat "$dir/out")"
        grep -Eq "(^| )$prefix${key}_run=$ms( |$)" "$dir/out" || fail "no CPU for $prefix$key in: $(cat "$dir/out")"
        grep -Eq "(^| )$prefix${key}_px=[1-9][0-9]*( |$)" "$dir/out" || fail "no pixels changed for $prefix$key in: $(cat "$dir/out")"
    done
    grep -Eq "(^| )${prefix}next=$ms,$ms( |$)" "$dir/out" || fail "not two figures for ${prefix}next in: $(cat "$dir/out")"
done
# Where the floor shows what the trainer shows, both change the same pixels, within 2 %: the
# card window painted, the first card and the help page (an empty page is 6 % fewer).
for key in ok first help; do
    a=$(sed -n "s/.*\(^\| \)${key}_px=\([0-9]*\).*/\2/p" "$dir/out")
    b=$(sed -n "s/.*\(^\| \)floor_${key}_px=\([0-9]*\).*/\2/p" "$dir/out")
    awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a > 0 && d <= 0.02 * a) }' ||
        fail "$key: the trainer changed $a pixels, the floor $b"
done
echo "timed: $(cat "$dir/out")"
echo ok
