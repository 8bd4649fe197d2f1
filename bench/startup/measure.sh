#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, memory and idle CPU of the trainer against the floor program, under a private Xvfb
# and, when the caller has none, a private session bus.
#
#   bash bench/startup/measure.sh BUILD_DIR [RUNS]
#
# After a warm-up, the trainer (window "Select") and the floor (window "Floor") start in turn,
# RUNS times each, so both see the same machine; wait-map times each start to the MapNotify of
# the window, reads the CPU its threads have used by then (schedstat) and VmRSS once the first
# paint is done. Two further floors in the same rounds (one line of text; the language window's
# widgets without the program, the reference for the targets) split the difference into the
# fonts, the widgets and the program's own work. Each ratio against the widgets floor comes with
# the half-width of its 95 % bootstrap interval, which says how far another run could move it.
# Then wait-click times, through real clicks, OK to the card window painted, the first NEXT WORD
# to the whole first card (with the CPU until idle and VmRSS after it) and the later NEXT WORDs
# to the card's new pixels (German, Russian, Cherokee), with the trainer and the floor's card
# window side by side and clicked in turn. Last, the trainer's CPU is read over
# CT_BENCH_HOLD_MS (default 10000) while it sits idle at the language window, and while the timer
# flashes at its fastest setting (slider at 10) for a text language and for Russian.
# Human-readable lines go to stderr; one "result KEY VALUE" line per figure goes to stdout.
set -uo pipefail

BUILD=$(cd "${1:?usage: measure.sh BUILD_DIR [RUNS]}" && pwd)
RUNS=${2:-16}
HOLD_MS=${CT_BENCH_HOLD_MS:-10000}
SETTLE_MS=${CT_BENCH_SETTLE_MS:-300}
SCREEN=2640x1200
APP=$BUILD/cardtrainer
FLOOR=$BUILD/bench/cardtrainer-floor
WAITMAP=$BUILD/bench/wait-map

log() { echo "$*" >&2; }
result() { echo "result $1 $2"; }

for f in "$APP" "$FLOOR" "$WAITMAP"; do
    if [ ! -x "$f" ]; then
        log "measure.sh: $f is missing; build first"
        exit 1
    fi
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { log "measure.sh: $tool is not installed"; exit 1; }
done

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_DEBUG_PLUGINS
export QT_QPA_PLATFORM=xcb

# Our own X server on a free display; Xvfb picks the number and tells us through -displayfd.
WORK=$(mktemp -d)
XVFB_PID=
BUS_PID=
SCREEN_PIDS=
cleanup() {
    for pid in $SCREEN_PIDS; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# The screen holds the trainer's windows and the floor's side by side (see FLOOR_OFFSET below).
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
if [ ! -s "$WORK/display" ]; then
    log "measure.sh: Xvfb did not start: $(cat "$WORK/xvfb.log")"
    exit 1
fi
export DISPLAY=:$(head -1 "$WORK/display")
log "Xvfb on $DISPLAY"

# A desktop session always has a session bus, which Qt's accessibility bridge asks once the first
# widget with text appears. Without one, every start would launch dbus-launch to look for a bus,
# a cost no desktop user sees; so the run gets a private bus of its own when dbus-daemon is there.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
    if dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK/bus" 2>/dev/null; then
        BUS_PID=$(sed -n 2p "$WORK/bus")
        export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
        log "private session bus $DBUS_SESSION_BUS_ADDRESS"
    fi
fi
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || log "no session bus: each start also looks for one"

# One start of PROGRAM; prints "map_ms rss_kb map_run_ms" or nothing when the window never came.
one_start() { # TITLE PROGRAM [ARGS...]
    local line title=$1
    shift
    line=$("$WAITMAP" --title "$title" --settle "$SETTLE_MS" --timeout 20000 -- "$@" 2>>"$WORK/errors") || return 1
    local map rss run
    map=$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    rss=$(sed -n 's/.*settled_kb=\([0-9]*\).*/\1/p' <<<"$line")
    run=$(sed -n 's/.*map_run_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    echo "$map $rss $run"
}

median() { # numbers on stdin
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "n/a"; exit } if (NR % 2) print v[(NR + 1) / 2]; else { m = (v[NR / 2] + v[NR / 2 + 1]) / 2; if (m == int(m)) print m; else printf "%.2f\n", m } }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.3f\n", a / b }'; }

# How far the ratio of two medians would move were the rounds run again: half the width of the
# 95 % interval of a bootstrap, the rounds drawn again with replacement, 2000 times, each round's
# two figures kept together (they met the same moment of the machine). Prints "n/a" for fewer
# than four rounds.
spread() { # COLUMN FILE_A FILE_B
    paste -d' ' <(awk -v c="$1" '{ print $c }' "$2") <(awk -v c="$1" '{ print $c }' "$3") | awk '
        function sort(v, n, s,   i, j, t) {
            for (i = 1; i <= n; i++) s[i] = v[i]
            for (i = 2; i <= n; i++) {
                t = s[i]
                for (j = i - 1; j >= 1 && s[j] > t; j--) s[j + 1] = s[j]
                s[j + 1] = t
            }
        }
        function median(v, n,   s) {
            sort(v, n, s)
            return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
        }
        NF == 2 { n++; a[n] = $1; b[n] = $2 }
        END {
            if (n < 4) { print "n/a"; exit }
            srand(1)
            for (r = 1; r <= 2000; r++) {
                for (i = 1; i <= n; i++) { k = int(rand() * n) + 1; x[i] = a[k]; y[i] = b[k] }
                q[r] = median(x, n) / median(y, n)
            }
            sort(q, 2000, sorted)
            printf "%.3f\n", (sorted[1950] - sorted[51]) / 2
        }'
}

# Warm-up: page cache, fontconfig cache, the X server's first-client work.
for _ in 1 2 3; do
    one_start Select "$APP" >/dev/null
    one_start Floor "$FLOOR" >/dev/null
    one_start Floor "$FLOOR" text >/dev/null
    one_start Floor "$FLOOR" widgets >/dev/null
done

# The trainer and the three floors start in turn. A program started right after a similar one
# finds the machine warmer (the widgets floor, always started after the text floor, used 4 ms less
# CPU than on its own, which made the trainer look slower). Turning one order round keeps every
# program behind the same one, so the rounds follow the rows of a balanced Latin square instead:
# over four rounds each program comes right after each of the other three once.
: >"$WORK/app" >"$WORK/floor" >"$WORK/text" >"$WORK/widgets"
start_one() { # 0 1 2 3: the trainer, the floor, the text floor, the widgets floor
    case $1 in
    0) one_start Select "$APP" >>"$WORK/app" ;;
    1) one_start Floor "$FLOOR" >>"$WORK/floor" ;;
    2) one_start Floor "$FLOOR" text >>"$WORK/text" ;;
    3) one_start Floor "$FLOOR" widgets >>"$WORK/widgets" ;;
    esac
}
ORDERS=("0 1 3 2" "1 2 0 3" "2 3 1 0" "3 0 2 1")
for i in $(seq "$RUNS"); do
    for k in ${ORDERS[$(((i - 1) % 4))]}; do
        start_one "$k"
    done
done
APP_OK=$(wc -l <"$WORK/app")
FLOOR_OK=$(wc -l <"$WORK/floor")
if [ "$APP_OK" -lt "$RUNS" ] || [ "$FLOOR_OK" -lt "$RUNS" ]; then
    log "measure.sh: some starts failed (trainer $APP_OK/$RUNS, floor $FLOOR_OK/$RUNS):"
    sort -u "$WORK/errors" | head -5 >&2
fi
col() { awk -v c="$1" '{ print $c }' "$2" | median; }
APP_MS=$(col 1 "$WORK/app")
FLOOR_MS=$(col 1 "$WORK/floor")
TEXT_MS=$(col 1 "$WORK/text")
WIDGETS_MS=$(col 1 "$WORK/widgets")
APP_KB=$(col 2 "$WORK/app")
FLOOR_KB=$(col 2 "$WORK/floor")
TEXT_KB=$(col 2 "$WORK/text")
WIDGETS_KB=$(col 2 "$WORK/widgets")
APP_RUN=$(col 3 "$WORK/app")
FLOOR_RUN=$(col 3 "$WORK/floor")
TEXT_RUN=$(col 3 "$WORK/text")
WIDGETS_RUN=$(col 3 "$WORK/widgets")
log "start-up to map, median of $RUNS: cardtrainer $APP_MS ms, floor $FLOOR_MS ms (with text $TEXT_MS, with the widgets $WIDGETS_MS)"
log "CPU up to the map (schedstat):    cardtrainer $APP_RUN ms, floor $FLOOR_RUN ms (with text $TEXT_RUN, with the widgets $WIDGETS_RUN)"
log "VmRSS with the window up:         cardtrainer $APP_KB kB, floor $FLOOR_KB kB (with text $TEXT_KB, with the widgets $WIDGETS_KB)"
result startup_ms_cardtrainer "$APP_MS"
result startup_ms_floor "$FLOOR_MS"
result startup_ms_floor_text "$TEXT_MS"
result startup_ms_floor_widgets "$WIDGETS_MS"
result startup_run_ms_cardtrainer "$APP_RUN"
result startup_run_ms_floor "$FLOOR_RUN"
result startup_run_ms_floor_text "$TEXT_RUN"
result startup_run_ms_floor_widgets "$WIDGETS_RUN"
result startup_run_ratio_widgets "$(ratio "$APP_RUN" "$WIDGETS_RUN")"
result startup_run_spread_widgets "$(spread 3 "$WORK/app" "$WORK/widgets")"
result startup_spread_widgets "$(spread 1 "$WORK/app" "$WORK/widgets")"
result startup_ratio "$(ratio "$APP_MS" "$FLOOR_MS")"
result startup_ratio_widgets "$(ratio "$APP_MS" "$WIDGETS_MS")"
result rss_kb_cardtrainer "$APP_KB"
result rss_kb_floor "$FLOOR_KB"
result rss_kb_floor_text "$TEXT_KB"
result rss_kb_floor_widgets "$WIDGETS_KB"
result rss_ratio "$(ratio "$APP_KB" "$FLOOR_KB")"
result rss_ratio_widgets "$(ratio "$APP_KB" "$WIDGETS_KB")"
result rss_spread_widgets "$(spread 2 "$WORK/app" "$WORK/widgets")"

# The waits after start-up, through real clicks: OK to the card window mapped and painted, the
# first NEXT WORD to the whole first card, the CPU until idle and the memory after it, and the
# later NEXT WORDs to the card's new pixels, against the floor whose card window has the same
# widgets, whose first NEXT WORD moves, grows and paints the same first card, and whose later
# NEXT WORDs only set a label's text. The trainer and the floor run side by side in each session
# and wait-click clicks them in turn, so each pair of clicks meets the same machine; the floor
# goes first in every second session. FIRST_SESSIONS sessions (German) time the first card
# alone; CLICK_SESSIONS sessions per language of CLICKS pairs each time the later clicks; the OK
# wait is timed once per session of those. The card is what lies above the buttons' frames:
# window pixels 0,0 to 861,440; the card box after the first NEXT WORD shows in 33,0 to 800,344.
#
# On the 2640x1200 screen the trainer's language window lies at 0,0 (258x237), its card window
# opens at 10,13 (861x525) and is centred at 920,300 (800x600); the floor's, FLOOR_OFFSET pixels
# to the right, at 1720,0 and 1730,13, and its card window centres within the screen right of
# 1720, at 1780,300. wait-click checks in each session that all of them lie apart and on the
# screen, and refuses to time otherwise; a refusal leaves the rows of its kind unmeasured.
CLICKS=${CT_BENCH_CLICKS:-25}
CLICK_SESSIONS=${CT_BENCH_CLICK_SESSIONS:-4}
FIRST_SESSIONS=${CT_BENCH_FIRST_SESSIONS:-16}
FLOOR_OFFSET=1720
WAITCLICK=$BUILD/bench/wait-click
# SPEAK_RUN, when set, is the command the session runs under and SPEAK_ARGS the trainer's options:
# for the sessions with the words spoken.
SPEAK_RUN=()
SPEAK_ARGS=()
click_session() { # OUT LANGUAGE CLICKS LEAD
    local setup="xdotool mousemove --window \$WIN 128 34 click 1 key ctrl+a type --delay 5 English; xdotool mousemove --window \$WIN 128 114 click 1 key ctrl+a type --delay 5 '$2'"
    "${SPEAK_RUN[@]}" "$WAITCLICK" --first Select --card 'Vocarta Demo!' --setup "$setup" --floor-first Floor --floor-card 'Floor card' \
        --ok 136,200 --next 316,488 --region 0,0,861,440 --box 33,0,767,344 --clicks "$3" --lead "$4" \
        -- "$APP" "${SPEAK_ARGS[@]}" -- "$FLOOR" card "$FLOOR_OFFSET" 2>"$WORK/session.err" >>"$1"
}
# SESSIONS sessions into OUT, the floor first in every second one. A refusal empties OUT, so that
# no figure of its kind comes from pixels another window may have covered.
sessions() { # OUT LANGUAGE CLICKS SESSIONS
    local i lead status
    : >"$1"
    for i in $(seq "$4"); do
        lead=program
        [ $((i % 2)) = 0 ] && lead=floor
        click_session "$1" "$2" "$3" "$lead"
        status=$?
        cat "$WORK/session.err" >>"$WORK/errors"
        if [ "$status" = 3 ]; then
            log "measure.sh: wait-click refused to time ($2, session $i), so these rows are not measured:"
            cat "$WORK/session.err" >&2
            : >"$1"
            return
        fi
    done
}
values() { # KEY FILE: every value of KEY, one a line
    sed -n "s/.*\(^\| \)$1=\([0-9.,]*\).*/\2/p" "$2" | tr ',' '\n' | sed '/^$/d'
}
if [ -x "$WAITCLICK" ]; then
    F=$WORK/first
    sessions "$F" German 0 "$FIRST_SESSIONS"
    result first_sessions "$(values first_card_whole_ms "$F" | wc -l)"
    for key in first_card_whole_ms first_card_idle_run_ms first_card_rss_kb; do
        A=$(values "$key" "$F" | median)
        FL=$(values "floor_$key" "$F" | median)
        log "$key, median of $(values "$key" "$F" | wc -l) sessions: cardtrainer $A, floor $FL"
        result "${key}_cardtrainer" "$A"
        result "${key}_floor" "$FL"
        result "${key}_ratio" "$(ratio "$A" "$FL")"
    done
    : >"$WORK/ok"
    for lang in German Russian Cherokee; do
        sessions "$WORK/click-$lang" "$lang" "$CLICKS" "$CLICK_SESSIONS"
        cat "$WORK/click-$lang" >>"$WORK/ok"
        F=$WORK/click-$lang
        A=$(values click_ms "$F" | median)
        FL=$(values floor_click_ms "$F" | median)
        AR=$(values click_run_ms "$F" | median)
        FR=$(values floor_click_run_ms "$F" | median)
        PX=$(values click_px "$F" | median)
        WPX=$(values window_px "$F" | median)
        log "NEXT WORD to new card pixels, $lang, median of $(values click_ms "$F" | wc -l) pairs: cardtrainer $A ms (CPU $AR ms), floor $FL ms (CPU $FR ms); the trainer repaints $PX of $WPX pixels"
        result "click_ms_${lang}_cardtrainer" "$A"
        result "click_ms_${lang}_floor" "$FL"
        result "click_run_ms_${lang}_cardtrainer" "$AR"
        result "click_run_ms_${lang}_floor" "$FR"
        result "click_ratio_$lang" "$(ratio "$A" "$FL")"
        result "click_run_ratio_$lang" "$(ratio "$AR" "$FR")"
        result "click_px_$lang" "$PX"
        result "click_window_px_$lang" "$WPX"
        result "first_card_ms_${lang}_cardtrainer" "$(values first_card_ms "$F" | median)"
        result "first_card_ms_${lang}_floor" "$(values floor_first_card_ms "$F" | median)"
    done
    # NEXT WORD with every new card said (--speak), in a sound server and speech service of the
    # sound tests' own, against the same floor: its ratio over the German ratio without speech
    # is what speaking costs the card's wait, each side judged against the floor at its moment.
    SPEAK_RUN=(bash "$(dirname "$0")/../../tests/support/with_sound_server.sh")
    SPEAK_ARGS=(--speak)
    sessions "$WORK/click-speak" German "$CLICKS" "$CLICK_SESSIONS"
    SPEAK_RUN=()
    SPEAK_ARGS=()
    A=$(values click_ms "$WORK/click-speak" | median)
    FL=$(values floor_click_ms "$WORK/click-speak" | median)
    log "NEXT WORD to new card pixels with --speak, German, median of $(values click_ms "$WORK/click-speak" | wc -l) pairs: cardtrainer $A ms, floor $FL ms"
    result click_ms_speak_cardtrainer "$A"
    result click_ms_speak_floor "$FL"
    result click_ratio_speak "$(ratio "$A" "$FL")"
    for key in ok_map_ms ok_paint_ms ok_run_ms; do
        result "${key}_cardtrainer" "$(values "$key" "$WORK/ok" | median)"
        result "${key}_floor" "$(values "floor_$key" "$WORK/ok" | median)"
    done
    A=$(values ok_paint_ms "$WORK/ok" | median)
    FL=$(values floor_ok_paint_ms "$WORK/ok" | median)
    log "OK to the card window painted, median of $(values ok_paint_ms "$WORK/ok" | wc -l): cardtrainer $A ms, floor $FL ms"
    result ok_paint_ratio "$(ratio "$A" "$FL")"
    result ok_run_ratio "$(ratio "$(values ok_run_ms "$WORK/ok" | median)" "$(values floor_ok_run_ms "$WORK/ok" | median)")"
else
    log "measure.sh: $WAITCLICK is missing (libxtst-dev, libxdamage-dev): the waits after OK and after a click are not measured"
fi

# The waits read from the screen's pixels (wait-screen): the trainer and the floor's card window
# each on an X server of its own, 1024x768 as a small desktop's, every input made as a user makes
# it and every wait ended by the screen's last change, while a second client reads the screen.
# SCREEN_SESSIONS sessions for German and for Russian (OK, the first card, HELP, MAKE LIST, and
# in each of SCREEN_ROUNDS rounds two NEXT WORDs, BACK and TAB), SCREEN_OTHER sessions for each
# other learned language, for its NEXT WORD. Each figure is the ratio of the medians, with the
# half-width of its 95 % bootstrap interval, each input's two figures kept together.
SCREEN_SESSIONS=${CT_BENCH_SCREEN_SESSIONS:-6}
SCREEN_OTHER=${CT_BENCH_SCREEN_OTHER:-2}
SCREEN_ROUNDS=${CT_BENCH_SCREEN_ROUNDS:-4}
WAITSCREEN=$BUILD/bench/wait-screen
start_xvfb() { # FILE_FOR_THE_DISPLAY_NUMBER; sets XVFB_STARTED to its PID
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$1" >>"$WORK/xvfb.log" 2>&1 &
    XVFB_STARTED=$!
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    return 1
}
if [ -x "$WAITSCREEN" ] && start_xvfb "$WORK/display-program" && SCREEN_PIDS=$XVFB_STARTED && start_xvfb "$WORK/display-floor"; then
    SCREEN_PIDS="$SCREEN_PIDS $XVFB_STARTED"
    SCREEN_DISPLAYS=":$(head -1 "$WORK/display-program"),:$(head -1 "$WORK/display-floor")"
    : >"$WORK/screen-main"
    for lang in German Russian English Spanish French Italian Cherokee Morse_Code; do
        spoken=English
        [ "$lang" = English ] && spoken=German
        n=$SCREEN_OTHER
        case $lang in German | Russian) n=$SCREEN_SESSIONS ;; esac
        : >"$WORK/screen-$lang"
        for i in $(seq "$n"); do
            setup="xdotool mousemove --window \$WIN 128 34 click 1 key ctrl+a type --delay 5 '$spoken'; xdotool mousemove --window \$WIN 128 114 click 1 key ctrl+a type --delay 5 '${lang/_/ }'"
            "$WAITSCREEN" --displays "$SCREEN_DISPLAYS" --setup "$setup" --rounds "$SCREEN_ROUNDS" -- "$APP" -- "$FLOOR" card \
                >>"$WORK/screen-$lang" 2>>"$WORK/screen.err" || log "measure.sh: wait-screen failed ($lang, session $i): $(tail -1 "$WORK/screen.err")"
        done
        case $lang in German | Russian) cat "$WORK/screen-$lang" >>"$WORK/screen-main" ;; esac
    done
    # One wait: the medians, their ratio and its spread. KEY is wait-screen's, NAME the result's.
    screen_row() { # KEY FILE NAME
        values "$1" "$2" >"$WORK/screen-a"
        values "floor_$1" "$2" >"$WORK/screen-b"
        local a fl
        a=$(median <"$WORK/screen-a")
        fl=$(median <"$WORK/screen-b")
        log "screen, $3: median of $(wc -l <"$WORK/screen-a"): cardtrainer $a ms, floor $fl ms (CPU $(values "${1}_run" "$2" | median) against $(values "floor_${1}_run" "$2" | median) ms; pixels changed $(values "${1}_px" "$2" | median) against $(values "floor_${1}_px" "$2" | median))"
        result "screen_${3}_cardtrainer" "$a"
        result "screen_${3}_floor" "$fl"
        result "screen_${3}_ratio" "$(ratio "$a" "$fl")"
        result "screen_${3}_spread" "$(spread 1 "$WORK/screen-a" "$WORK/screen-b")"
        result "screen_${3}_count" "$(wc -l <"$WORK/screen-a")"
    }
    for key in ok first help list_box list back tab_press tab_release; do
        screen_row "$key" "$WORK/screen-main" "$key"
    done
    for lang in German Russian English Spanish French Italian Cherokee Morse_Code; do
        screen_row next "$WORK/screen-$lang" "next_$lang"
    done
    for pid in $SCREEN_PIDS; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    SCREEN_PIDS=
else
    log "measure.sh: $WAITSCREEN is missing or its X servers did not start: the waits read from the screen are not measured"
fi

# CPU over the hold, as a percentage of one core; "n/a" when the run failed, or when a driven
# run saw too few wake-ups to have ticked at all.
cpu_run() { # KEY [DRIVE_SCRIPT]
    local line cpu run wake rc
    if [ -n "${2:-}" ]; then
        line=$("$WAITMAP" --title Select --settle 500 --timeout 20000 --drive "bash $2" --hold "$HOLD_MS" -- "$APP" 2>>"$WORK/errors")
    else
        line=$("$WAITMAP" --title Select --settle 500 --timeout 20000 --hold "$HOLD_MS" -- "$APP" 2>>"$WORK/errors")
    fi
    rc=$?
    run=$(sed -n 's/.*run_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    cpu=$(sed -n 's/.*cpu_ms=\([0-9]*\).*/\1/p' <<<"$line")
    wake=$(sed -n 's/.*wakeups=\([0-9]*\).*/\1/p' <<<"$line")
    if [ "$rc" != 0 ] || [ -z "$run" ]; then
        log "$1: not measured (${line:-no window}); $(tail -1 "$WORK/errors" 2>/dev/null)"
        result "$1" n/a
        result "${1%_pct}_wakeups" n/a
        return
    fi
    local pct
    pct=$(awk -v r="$run" -v h="$HOLD_MS" 'BEGIN { printf "%.3f\n", 100 * r / h }')
    log "$1: ${run} ms run time (utime+stime ${cpu} ms), $wake wake-ups in $HOLD_MS ms = $pct % of one core"
    result "$1" "$pct"
    result "${1%_pct}_wakeups" "$wake"
}

# The drive: pick the languages in the two combo boxes, OK, NEXT WORD once, slider to 10,
# check that the card really changes on its own (two shots of the card window a tick apart),
# and let the first round of the six card places pass.
# Places are the controls' twips geometry at 15 twips per pixel; without a window manager
# windows carry no frame, so window-relative points land on the controls.
make_drive() { # LEARN FILE
    cat >"$2" <<EOF
set -e
xdotool mousemove --window "\$WIN" 128 34 click 1 key ctrl+a type --delay 5 'English'
xdotool mousemove --window "\$WIN" 128 114 click 1 key ctrl+a type --delay 5 '$1'
xdotool mousemove --window "\$WIN" 136 200 click 1
CARD=\$(timeout 10 xdotool search --sync --onlyvisible --name '^Vocarta Demo!\$' | head -1)
[ -n "\$CARD" ]
sleep 0.2
xdotool mousemove --window "\$CARD" 316 488 click 1
sleep 0.2
xdotool mousemove --window "\$CARD" 608 464 click 1 key End
sleep 0.3
import -window "\$CARD" -depth 8 "rgb:$WORK/shot1.rgb"
sleep 0.8
import -window "\$CARD" -depth 8 "rgb:$WORK/shot2.rgb"
if cmp -s "$WORK/shot1.rgb" "$WORK/shot2.rgb"; then
    echo "the timer did not flash the cards" >&2
    exit 1
fi
# The hold measures steady flashing: by now the card has been on all six places once.
sleep 4
EOF
}

make_drive German "$WORK/drive-text.sh"
make_drive Russian "$WORK/drive-russian.sh"
cpu_run idle_cpu_pct
cpu_run flash_text_cpu_pct "$WORK/drive-text.sh"
cpu_run flash_russian_cpu_pct "$WORK/drive-russian.sh"
