#!/usr/bin/env bash
# Runs a test program on a screen of the given size at the given scale (QT_SCALE_FACTOR), on its
# own X server (Xvfb) under a window manager (openbox), as a user's desktop has them.
# Usage: window_fits_check.sh WIDTHxHEIGHT SCALE PROGRAM [ARGS...]
set -euo pipefail
screen=$1 scale=$2
shift 2
dir=$(mktemp -d)
cleanup() {
    for pid in ${wm:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
deadline=$((SECONDS + 60))
until [ -s "$dir/display" ]; do
    [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=":$(cat "$dir/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager's mark on the root window: the program starts only under it.
deadline=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$deadline" ] && kill -0 "$wm" 2>/dev/null || fail "openbox did not come up"
    sleep 0.1
done
# A session bus of its own, as a desktop session has one: without it the accessibility bridge
# looks for one and leaves what libdbus allocated for the look-up behind.
QT_SCALE_FACTOR=$scale dbus-run-session -- "$@"
