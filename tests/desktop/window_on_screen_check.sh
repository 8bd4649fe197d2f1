#!/usr/bin/env bash
# The card window keeps its title bar on the screen under a window manager (openbox): where the
# window's own place would put the frame's top-left corner off the screen, the window moves just
# far enough to bring it back, and a place on the screen stays as it is. Checked at the opening
# place (client 150, 195 twips, which openbox's title bar would push 7 px above the screen) and
# after NEXT WORD centres the window, once at scale 1 and once at QT_SCALE_FACTOR=2 on a screen
# smaller than the window, where the window shrinks to fit.
# Usage: window_on_screen_check.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/find_window.sh"
program=$(realpath "$1")
dir=$(mktemp -d)
cleanup() {
    for pid in ${app:-} ${wm:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config QT_QPA_PLATFORM=xcb
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

# The frame's top-left corner and the client area's, in screen pixels: "fx fy cx cy".
frame_of() {
    local cx cy extents
    cx=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    cy=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left _ top _ <<<"$extents"
    echo "$((cx - left)) $((cy - top)) $cx $cy"
}

# Waits until the window's frame is on the screen (the window moves itself once framed) and, with
# a second argument, no longer at that place (the window has moved from it); then prints frame_of.
settled() {
    local place="" deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if place=$(frame_of "$1") && read -r fx fy _ <<<"$place" && [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ "$place" != "${2:-}" ]; then
            sleep 0.3 # and stays there
            frame_of "$1"
            return 0
        fi
        sleep 0.1
    done
    fail "the frame stayed off the screen or where it was: ${place:-no frame}"
}

# run_case SCALE: the program on a 1280x1024 screen under openbox, through OK and one NEXT WORD.
run_case() {
    local scale=$1 select card opening centred
    local deadline
    # -noreset: without it the server resets whenever its last client leaves, and the probes
    # below (xprop, xdotool) come and go while openbox and the program are still connecting.
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
    xvfb=$!
    deadline=$((SECONDS + 60))
    until [ -s "$dir/display" ]; do
        [ "$SECONDS" -lt "$deadline" ] && kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    export DISPLAY=":$(cat "$dir/display")"
    rm "$dir/display"
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # The window manager's mark on the root window: the program starts only under it, or the
    # language window would be mapped before openbox is there to frame it.
    deadline=$((SECONDS + 60))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ "$SECONDS" -lt "$deadline" ] && kill -0 "$wm" 2>/dev/null || fail "openbox did not come up"
        sleep 0.1
    done
    QT_SCALE_FACTOR=$scale "$program" 2>>"$dir/program.log" &
    app=$!
    select=$(find_window '^Select$' "$app") || { cat "$dir/program.log" >&2; exit 1; }
    xdotool windowactivate --sync "$select"
    xdotool type --delay 20 English
    xdotool key Tab
    xdotool type --delay 20 German
    xdotool key Tab Return
    card=$(find_window '^Vocarta Demo!$' "$app") || { cat "$dir/program.log" >&2; exit 1; }
    xdotool windowactivate --sync "$card"
    opening=$(settled "$card")
    xdotool key Right
    # NEXT WORD centres the window: it moves away from its opening place.
    centred=$(settled "$card" "$opening")
    echo "scale $scale: opening frame and client $opening; after NEXT WORD $centred"
    kill "$app" "$wm" "$xvfb"
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
    app="" wm="" xvfb=""
    read -r ofx ofy ocx ocy <<<"$opening"
    read -r cfx cfy ccx ccy <<<"$centred"
}

# Scale 1: the opening client place is 10, 13 px; the title bar would put the frame at y -7, so
# the window comes down by 7 px and no further, and keeps its x. The centred place (the outer
# 800 x 600 px on 1280 x 1024) is on the screen and stays.
run_case 1
[ "$ocx" = 10 ] || fail "the opening place moved sideways: client x $ocx, not 10"
[ "$ofy" = 0 ] || fail "the opening frame top is at $ofy, not 0"
[ "$cfx $cfy" = "240 212" ] || fail "the centred frame is at $cfx, $cfy, not 240, 212"

# Scale 2: the screen is 640 x 512 logical pixels, too small for the outer 800 x 600, so the window
# and its places shrink by 0.8: the opening client is at 8, 10 logical (16, 20 px), and the
# centred frame (640 x 480) comes to x 0, y 16 (32 px), below the screen's top edge.
run_case 2
[ "$ocx $ocy" = "16 20" ] || fail "the opening place at scale 2 is client $ocx, $ocy, not 16, 20"
[ "$cfx" -le 1 ] && [ "$cfy" -ge 30 ] && [ "$cfy" -le 34 ] || fail "the centred frame at scale 2 is at $cfx, $cfy, not 0, 32"
echo "ok"
