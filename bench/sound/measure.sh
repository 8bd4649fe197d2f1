#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Up to the first audible sample at the sound server's sink, for a word said and for a Morse Code
# tone, with the trainer on a private Xvfb. Run inside with_sound_server.sh, whose recording of
# its null sink wait-sound reads:
#
#   bash tests/support/with_sound_server.sh bash bench/sound/measure.sh BUILD_DIR [ROUNDS]
#
# For each of German and Morse Code the trainer starts, the languages are typed into the
# language window, NEXT WORD (Right) shows the first card, one Up starts what the first word
# needs (the sound module, and speech-dispatcher starting itself for its first client), then
# ROUNDS Ups are timed (default 20), each once the sink has been quiet. Human-readable lines go to
# stderr; "result KEY VALUE" lines to stdout: up_speech_ms, up_tone_ms (medians) and the count.
set -uo pipefail
BUILD=$(cd "${1:?usage: measure.sh BUILD_DIR [ROUNDS]}" && pwd)
ROUNDS=${2:-20}
APP=$BUILD/cardtrainer
WAITSOUND=$BUILD/bench/wait-sound
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../tests/desktop/find_window.sh"
log() { echo "$*" >&2; }
result() { echo "result $1 $2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for f in "$APP" "$WAITSOUND"; do
    [ -x "$f" ] || { log "sound/measure.sh: $f is missing; build first"; exit 1; }
done
[ -n "${CT_SOUND_RECORDING:-}" ] || { log "sound/measure.sh: run inside with_sound_server.sh"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
[ -s "$WORK/display" ] || { log "sound/measure.sh: Xvfb did not start: $(cat "$WORK/xvfb.log")"; exit 1; }
export DISPLAY=:$(head -1 "$WORK/display") QT_QPA_PLATFORM=xcb

# One run of the trainer learning the language: its Ups timed into OUT.
time_ups() { # OUT LANGUAGE
    local select card
    "$APP" 2>>"$WORK/app.err" &
    APP_PID=$!
    select=$(find_window '^Select$' "$APP_PID") || return 1
    xdotool mousemove --window "$select" 128 34 click 1 key ctrl+a type --delay 5 English
    xdotool mousemove --window "$select" 128 114 click 1 key ctrl+a type --delay 5 "$2"
    xdotool mousemove --window "$select" 136 200 click 1
    card=$(find_window '^Vocarta Demo!$' "$APP_PID") || return 1
    xdotool windowfocus --sync "$card" key Right
    sleep 0.5
    "$WAITSOUND" --recording "$CT_SOUND_RECORDING" --rate "$CT_SOUND_RATE" --rounds 1 >/dev/null || return 1
    "$WAITSOUND" --recording "$CT_SOUND_RECORDING" --rate "$CT_SOUND_RATE" --rounds "$ROUNDS" >"$1" || return 1
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    APP_PID=
}
for kind in speech:German tone:'Morse Code'; do
    name=${kind%%:*}
    if time_ups "$WORK/$name" "${kind#*:}"; then
        values=$(sed -n 's/^up_ms=//p' "$WORK/$name" | tr ',' '\n')
        log "Up to the first audible sample, ${kind#*:} ($(echo "$values" | wc -l) rounds): $(echo "$values" | tr '\n' ' ')ms"
        result "up_${name}_ms" "$(echo "$values" | median)"
        result "up_${name}_rounds" "$(echo "$values" | wc -l)"
    else
        log "sound/measure.sh: Up on a ${kind#*:} card was not timed"
        result "up_${name}_ms" n/a
    fi
    if [ -n "$APP_PID" ]; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
        APP_PID=
    fi
done
grep -v -e '^$' -e 'propagateSizeHints' "$WORK/app.err" >&2 || true
