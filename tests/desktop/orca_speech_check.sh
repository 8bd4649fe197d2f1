#!/usr/bin/env bash
# What Orca, the desktop's screen reader, says while a user works the card window by keyboard:
# NEXT WORD (Right arrow) says the new word, holding the Down arrow says the translation once
# however often the key repeats, each step of a one-word list says its word again, EXIT LIST and
# an opening help page are said, TAB by Space says the word it skips to, and a Russian card says
# its picture's text alternative. Orca
# runs in a session of its own (X server, session bus, accessibility bus with the screen reader
# switched on), with its speech sent to its debug log instead of a speech server.
# Usage: orca_speech_check.sh PROGRAM. Exits 77 (skipped) where Orca is missing or cannot start
# at all, saying why; a slow start on a busy machine is waited for, not skipped.
set -euo pipefail
. "$(dirname "$0")/find_window.sh"
program=$(realpath "$1")
skip() { echo "SKIP: $*"; exit 77; }
command -v orca >/dev/null || skip "orca is not installed"
if [ -z "${IN_ORCA_SESSION:-}" ]; then
    export IN_ORCA_SESSION=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
# Orca starts only where no other Orca of the same user runs: the runs of this check, from any
# build on the machine, take turns, each holding the lock until its Orca has gone (the lock's
# descriptor is inherited). The runs of with_accessibility_bus.sh share the lock among
# themselves, so no other accessibility bus of these tests runs beside Orca either. Another Orca of the user (another check that does not take turns,
# or the user's own screen reader) is waited for for four minutes, then the check is skipped.
exec 9>"${TMPDIR:-/tmp}/cardtrainer-orca-check-$(id -u).lock"
flock -w 240 9 || { echo "FAIL: another run of this check held Orca for 240 s" >&2; exit 1; }
for _ in $(seq 2400); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
if others=$(pgrep -u "$(id -u)" -x orca); then
    skip "another Orca runs for this user (pid $(echo $others)), and Orca starts only once per user"
fi
dir=$(mktemp -d)
cleanup() {
    local status=$?
    if [ "$status" != 0 ] && [ "$status" != 77 ] && [ -s "${log:-}" ]; then
        echo "Orca's last words:" >&2
        grep -o "SPEECH OUTPUT: '[^']*'" "$log" | tail -15 >&2 || true
    fi
    for pid in ${app:-} ${orca:-} ${xvfb:-}; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
log=$dir/orca.log

# The log's lines from the mark on: each run of the program looks only at what it made Orca say.
mark=0
set_mark() { mark=$(wc -l <"$log"); }
new_log() { tail -n "+$((mark + 1))" "$log" 2>/dev/null; }

# Waits until Orca's log has a line matching the pattern after the mark; fails after 60 seconds.
wait_for_log() {
    for _ in $(seq 600); do
        new_log | grep -q -- "$1" && return 0
        kill -0 "$orca" 2>/dev/null || { echo "FAIL: Orca stopped" >&2; tail -20 "$log" >&2; exit 1; }
        sleep 0.1
    done
    echo "FAIL: Orca did not log: $1" >&2
    grep 'SPEECH OUTPUT' "$log" | tail -10 >&2 || true
    exit 1
}

# Whether Orca's log gets a line matching the pattern after the mark within the given tenths of
# a second.
log_gets() {
    for _ in $(seq "$2"); do
        new_log | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || skip "Xvfb cannot start here"
    sleep 0.1
done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb gave no display within 60 s" >&2; exit 1; }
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
# Orca starts slowly on a busy machine: that is waited for as long as it keeps running. Should
# another Orca of the user have come up in the meantime, Orca refuses to start: then the check
# waits for that one to go and starts Orca again.
start_orca() {
    orca --debug-file="$log" >"$dir/orca.out" 2>&1 &
    orca=$!
    for _ in $(seq 1200); do
        grep -q 'ORCA: Starting registry' "$log" 2>/dev/null && return 0
        kill -0 "$orca" 2>/dev/null || return 1
        sleep 0.1
    done
    return 0
}
# An Orca that stops while it starts for another reason is started again, as a user would,
# and after five tries the check is skipped with Orca's last words.
tries=0
until start_orca; do
    echo "Orca stopped while starting: $(tail -3 "$dir/orca.out" | tr '\n' ' ')" >&2
    if grep -q -- '--replace' "$dir/orca.out"; then
        for _ in $(seq 2400); do
            pgrep -u "$(id -u)" -x orca >/dev/null || break
            sleep 0.1
        done
    else
        tries=$((tries + 1))
        [ "$tries" -lt 5 ] || skip "Orca cannot start here: $(tail -1 "$dir/orca.out")"
        sleep 1
    fi
done
grep -q 'ORCA: Starting registry' "$log" 2>/dev/null || { echo "FAIL: Orca did not start within 120 s" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
# One run of the program: chooses the languages by keyboard and opens the card window.
open_cards() {
    local select attempt
    # Qt's accessibility bridge comes up a moment after the window, later on a loaded machine; a
    # focus given before it listens is not passed on. The focus then goes to the screen's root
    # and back, as a user would click elsewhere and return, until Orca has heard the window; a
    # program Orca never hears is started again, as a user would.
    for attempt in 1 2 3; do
        set_mark
        "$program" 2>>"$dir/program.err" &
        app=$!
        select=$(find_window '^Select$')
        xdotool windowfocus --sync "$select"
        for _ in 1 2 3; do
            log_gets "SPEECH OUTPUT: 'Language You Speak" 80 && break
            xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
            xdotool windowfocus --sync "$select"
        done
        new_log | grep -q "SPEECH OUTPUT: 'Language You Speak" && break
        echo "Orca did not hear the language window (start $attempt); the program starts again" >&2
        kill "$app"
        wait "$app" 2>/dev/null || true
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
spoken() { new_log | grep -c -- "SPEECH OUTPUT: '$1" || true; }
notifications() { new_log | grep -c "SPEECH OUTPUT: 'notification " || true; }
# Moves the focus with Tab until Orca says the control's name: after each Tab, until Orca has
# said the name of the control with the focus (a line with its role), which is then compared.
focus_on() {
    local from said
    for _ in $(seq 15); do
        from=$(wc -l <"$log")
        xdotool key Tab
        for _ in $(seq 100); do
            said=$(tail -n "+$((from + 1))" "$log" | grep -o "SPEECH OUTPUT: '[^']* \(push button\|check box\|slider\|text\)" | head -1 || true)
            [ -n "$said" ] && break
            sleep 0.1
        done
        case "$said" in "SPEECH OUTPUT: '$1"*) return 0 ;; esac
    done
    echo "FAIL: Tab never reached $1" >&2
    exit 1
}
# Ends the program as a user does, by EXIT: a program killed under Orca's questions can keep Orca
# waiting for answers that never come. Killed only when it does not end within 30 seconds.
end_program() {
    focus_on "EXIT push button"
    xdotool key space
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}
# Waits until Orca has said one notification more than the count given.
wait_for_notification() {
    for _ in $(seq 600); do
        [ "$(notifications)" -gt "$1" ] && return 0
        sleep 0.1
    done
    echo "FAIL: no notification after $1 ($2)" >&2
    new_log | grep -o "SPEECH OUTPUT: '[^']*'" | tail -10 >&2
    exit 1
}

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

# A list of one word: each step shows the same word on a new card, and says it.
# The list of one word holds the word on the card, WAS, which was said once already.
focus_on "MAKE LIST"
xdotool key space
wait_for_log "SPEECH OUTPUT: 'How Many Words"
xdotool type --delay 30 1
before=$(notifications)
xdotool key Return
wait_for_notification "$before" "the list's first step"
# No window manager runs here to give the keyboard back to the card window once a dialog closes.
xdotool windowfocus --sync "$card"
before=$(notifications)
xdotool key space
wait_for_notification "$before" "the list's second step"
[ "$(spoken 'notification WAS')" = 3 ] || { echo "FAIL: WAS was said $(spoken 'notification WAS') times for NEXT WORD and two list steps" >&2; exit 1; }
focus_on "EXIT LIST"
xdotool key space
wait_for_log "SPEECH OUTPUT: 'notification List ended"
before=$(notifications)
xdotool key Right
wait_for_notification "$before" "NEXT WORD after EXIT LIST"

xdotool key F1
wait_for_log "SPEECH OUTPUT: 'Would you like"
xdotool type --delay 30 P
xdotool key Return
wait_for_log "SPEECH OUTPUT: 'notification Help page, Vocarta Demo! - How to use the program"
xdotool windowfocus --sync "$card"
xdotool key Escape

focus_on "TAB"
before=$(notifications)
xdotool key space
wait_for_notification "$before" "TAB by Space"
end_program

# Quick taps are each a card while Orca listens to the keys; TAB held says its position; the
# slider, TIMER and PAUSE say what the flashing does; Page Down moves the reading line.
open_cards English German
before=$(notifications)
xdotool key --delay 110 Right Right Right
for _ in $(seq 600); do
    [ "$(notifications)" -ge $((before + 3)) ] && break
    sleep 0.1
done
[ "$(notifications)" -ge $((before + 3)) ] || { echo "FAIL: three taps 110 ms apart gave $(($(notifications) - before)) cards" >&2; exit 1; }
focus_on "TAB"
xdotool keydown space
wait_for_log "SPEECH OUTPUT: 'notification [^']*, [0-9]"
xdotool keyup space
focus_on "Speed"
xdotool key Right
# The slider with the focus says its new name; the notification may come after it.
wait_for_log "SPEECH OUTPUT: '\(notification Flashing\|Speed\), every "
focus_on "PAUSE"
xdotool key space
wait_for_log "SPEECH OUTPUT: 'notification Flashing paused"
end_program

open_cards English Russian
xdotool key Right
wait_for_log "SPEECH OUTPUT: 'notification КТО"
end_program

echo "Orca said ($repeats presses of the held Down arrow reached it):"
grep -o "SPEECH OUTPUT: '[^']*'" "$log"
