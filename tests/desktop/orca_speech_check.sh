#!/usr/bin/env bash
# What Orca, the desktop's screen reader, says while a user works the card window by keyboard:
# NEXT WORD (Right arrow) says the new word, holding the Down arrow says the translation once
# however often the key repeats, and a Russian card says its picture's text alternative. Orca
# runs in a session of its own (X server, session bus, accessibility bus with the screen reader
# switched on), with its speech sent to its debug log instead of a speech server.
# Usage: orca_speech_check.sh PROGRAM. Exits 77 (skipped) where Orca cannot start.
set -euo pipefail
. "$(dirname "$0")/find_window.sh"
program=$(realpath "$1")
skip() { echo "SKIP: $*"; exit 77; }
command -v orca >/dev/null || skip "orca is not installed"
if [ -z "${IN_ORCA_SESSION:-}" ]; then
    export IN_ORCA_SESSION=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
dir=$(mktemp -d)
cleanup() {
    for pid in ${app:-} ${orca:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
log=$dir/orca.log

# Waits until Orca's log has a line matching the pattern; fails after 30 seconds.
wait_for_log() {
    for _ in $(seq 300); do
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        kill -0 "$orca" 2>/dev/null || { echo "FAIL: Orca stopped" >&2; tail -20 "$log" >&2; exit 1; }
        sleep 0.1
    done
    echo "FAIL: Orca did not log: $1" >&2
    grep 'SPEECH OUTPUT' "$log" | tail -10 >&2 || true
    exit 1
}

# Whether Orca's log gets a line matching the pattern within the given tenths of a second.
log_gets() {
    for _ in $(seq "$2"); do
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(cat "$dir/display")"
export XDG_RUNTIME_DIR=$dir/runtime XDG_DATA_HOME=$dir/data XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
# The screen reader's switch, as the desktop's accessibility settings set it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null || skip "no accessibility bus"
# A speech server that does not exist: Orca then speaks into its debug log only, which it
# writes line by line so that the test can follow it.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings
orca.settings.speechServerFactory = "no_such_speech_server"
orca.settings.speechFactoryModules = []
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
orca --debug-file="$log" >"$dir/orca.out" 2>&1 &
orca=$!
for _ in $(seq 300); do
    grep -q 'ORCA: Starting registry' "$log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || skip "Orca cannot start here: $(tail -1 "$dir/orca.out")"
    sleep 0.1
done
grep -q 'ORCA: Starting registry' "$log" 2>/dev/null || skip "Orca did not start within 30 s"

export QT_QPA_PLATFORM=xcb
# One run of the program: chooses the languages by keyboard and opens the card window.
open_cards() {
    "$program" 2>>"$dir/program.err" &
    app=$!
    local select card
    select=$(find_window '^Select$')
    xdotool windowfocus --sync "$select"
    # Qt's accessibility bridge comes up a moment after the window, later on a loaded machine; a
    # focus given before it listens is not passed on. The focus then goes to the screen's root
    # and back, as a user would click elsewhere and return, until Orca has heard the window.
    for _ in 1 2 3; do
        log_gets "SPEECH OUTPUT: 'Language You Speak" 80 && break
        xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
        xdotool windowfocus --sync "$select"
    done
    wait_for_log "SPEECH OUTPUT: 'Language You Speak"
    xdotool type --delay 30 "$1"
    xdotool key Tab
    xdotool type --delay 30 "$2"
    xdotool key Tab Return
    card=$(find_window '^Vocarta Demo!$')
    xdotool windowfocus --sync "$card"
    wait_for_log "SPEECH OUTPUT: 'Vocarta Demo! frame"
}
spoken() { grep -c -- "SPEECH OUTPUT: '$1" "$log" || true; }

open_cards English German
xdotool key Right
wait_for_log "SPEECH OUTPUT: 'notification WER"
# Held for a second and a half, the key repeats several times, each as a press and release.
xdotool keydown Down
sleep 1.5
xdotool keyup Down
xdotool key Right
wait_for_log "SPEECH OUTPUT: 'notification WAS"
repeats=$(grep -c "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Down'" "$log" || true)
[ "$repeats" -gt 1 ] || { echo "FAIL: the held Down arrow did not repeat ($repeats presses)" >&2; exit 1; }
[ "$(spoken 'notification WHO')" = 1 ] || { echo "FAIL: the held Down arrow said the translation $(spoken 'notification WHO') times" >&2; exit 1; }
[ "$(spoken 'notification WER')" = 1 ] || { echo "FAIL: the word was said more than once" >&2; exit 1; }
kill "$app"
wait "$app" 2>/dev/null || true

open_cards English Russian
xdotool key Right
wait_for_log "SPEECH OUTPUT: 'notification КТО"
kill "$app"
wait "$app" 2>/dev/null || true

echo "Orca said ($repeats presses of the held Down arrow reached it):"
grep -o "SPEECH OUTPUT: 'notification [^']*'" "$log"
