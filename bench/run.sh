#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every benchmark and the start-up measurement, then one table: each measure, its figure, its
# target, met or not. Run by `make bench` as `bash bench/run.sh BUILD_DIR`.
#
# Handler times are the median of 5 repetitions of Google Benchmark runs of at least 0.05 s each.
# The table is also written as Markdown to BUILD_DIR/bench/summary.md. Exit status 1 when a
# target is not met or a figure could not be measured.
set -uo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
BIN=$BUILD/bench
OUT=$BIN/summary.md
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

START_LOAD=$(cut -d" " -f1-3 /proc/loadavg)
BENCH_FLAGS=(--benchmark_min_time=0.05 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv)

# name,iterations,real_time,... rows of the medians, as "name microseconds" (or "name n/a").
medians() { # CSV_FILE
    awk -F, '
        /^"/ {
            name = $1; gsub(/"/, "", name); sub(/\/manual_time/, "", name)
            if (name ~ /_median$/) { sub(/_median$/, "", name); print name, $3 }
            else if ($9 == "true") { sub(/_(mean|median|stddev|cv)$/, "", name); print name, "n/a" }
        }' "$1" | awk '!seen[$1]++'
}

run_bench() { # PROGRAM RESULT_FILE [ENV...]
    local program=$1 file=$2
    shift 2
    if [ ! -x "$program" ]; then
        echo "run.sh: $program is missing" >&2
        return
    fi
    echo "== $(basename "$program") ${BENCH_FLAGS[*]}" >&2
    env "$@" "$program" "${BENCH_FLAGS[@]}" >"$WORK/raw.csv" 2>"$WORK/raw.err"
    grep -v -e '^\*\*\*WARNING' -e '^$' "$WORK/raw.err" | grep -iv -e 'propagateSizeHints' >&2 || true
    medians "$WORK/raw.csv" >"$file"
}

run_bench "$BIN/cardtrainer-bench-core" "$WORK/core"
run_bench "$BIN/cardtrainer-bench-qt" "$WORK/qt" QT_QPA_PLATFORM=offscreen
: >>"$WORK/core"
: >>"$WORK/qt"

# Start-ups of each of the four programs: enough rounds (a multiple of four, for the order of
# measure.sh) that the median ratio's 95 % interval is well within the 3 % target here.
STARTS=${CT_BENCH_STARTS:-64}
echo "== bench/startup/measure.sh $BUILD $STARTS" >&2
bash "$HERE/startup/measure.sh" "$BUILD" "$STARTS" >"$WORK/startup"
startup() { awk -v k="$1" '$1 == "result" && $2 == k { print $3 }' "$WORK/startup"; }

# The table. Each row: measure, figure, unit, limit, how the limit reads.
ROWS=$WORK/rows
: >"$ROWS"
row() { # MEASURE FIGURE UNIT LIMIT TARGET_TEXT (no LIMIT: a figure shown for its information)
    local met
    met=$(awk -v f="$2" -v l="$4" 'BEGIN { if (l == "") print "(info)"; else if (f == "" || f == "n/a") print "not measured"; else if (f + 0 <= l + 0) print "met"; else print "NOT MET" }')
    local figure
    figure=$(awk -v f="$2" 'BEGIN { if (f == "" || f == "n/a") print "n/a"; else if (f < 10) printf "%.2f\n", f; else if (f < 100) printf "%.1f\n", f; else printf "%.0f\n", f }')
    if [ "$figure" != n/a ]; then
        [ "$3" = x ] && figure=$2
        figure="$figure $3"
    fi
    printf '| %s | %s | %s | %s |\n' "$1" "$figure" "$5" "$met" >>"$ROWS"
}

while read -r name us; do
    case $name in
    */Russian | */Cherokee) row "$name (headless, picture card)" "$us" "µs" 50 "≤ 50 µs" ;;
    *) row "$name (headless)" "$us" "µs" 5 "≤ 5 µs" ;;
    esac
done <"$WORK/core"
while read -r name us; do
    case $name in
    QtDecodePicture/*) row "$name (one shipped JPEG, QImageReader)" "$us" "µs" 2000 "≤ 2000 µs" ;;
    # Timed in milliseconds: a help page read into the viewer and painted, as HELP opens it.
    QtOpenHelpPage/*) row "$name (offscreen, read into the viewer and painted)" "$us" "ms" 100 "≤ 100 ms" ;;
    # The longest turn of the event loop while the rest of a long page is added and laid out.
    QtHelpPageRest/*) row "$name (offscreen, longest wait for the window while the rest is laid out)" "$us" "ms" 100 "≤ 100 ms" ;;
    QtNextWordPainted/*) row "$name (offscreen, whole card window repainted too)" "$us" "µs" "" "—" ;;
    *) row "$name (offscreen, handler + models onto widgets)" "$us" "µs" 1000 "≤ 1000 µs" ;;
    esac
done <"$WORK/qt"

# A ratio with the half-width of its 95 % bootstrap interval beside it: "0.990 ± 0.012".
with_spread() { # RATIO SPREAD
    if [ -z "$1" ] || [ "$1" = n/a ]; then
        echo n/a
    elif [ -z "$2" ] || [ "$2" = n/a ]; then
        echo "$1"
    else
        echo "$1 ± $2"
    fi
}
row "CPU up to the mapped \"Select\" (schedstat) / widgets floor (median of $STARTS, ± half its 95 % interval)" \
    "$(with_spread "$(startup startup_run_ratio_widgets)" "$(startup startup_run_spread_widgets)")" "x" 1.03 "≤ 1.03 x"
row "Start-up (wall time) to mapped \"Select\" / widgets floor (median of $STARTS)" \
    "$(with_spread "$(startup startup_ratio_widgets)" "$(startup startup_spread_widgets)")" "x" "" "—"
row "VmRSS with \"Select\" up / widgets floor (median of $STARTS)" \
    "$(with_spread "$(startup rss_ratio_widgets)" "$(startup rss_spread_widgets)")" "x" 1.02 "≤ 1.02 x"
row "Start-up / bare floor (no text, no widgets)" "$(startup startup_ratio)" "x" "" "—"
row "VmRSS / bare floor (no text, no widgets)" "$(startup rss_ratio)" "x" "" "—"
row "OK click to the card window painted / floor (XTest, XDamage)" "$(startup ok_paint_ratio)" "x" 1.10 "≤ 1.10 x"
row "CPU from the OK click to the card window painted / floor" "$(startup ok_run_ratio)" "x" "" "—"
row "First NEXT WORD click to the whole first card on the screen / floor (XTest, XDamage, side by side)" "$(startup first_card_whole_ms_ratio)" "x" 1.2 "≤ 1.2 x"
row "CPU from the first NEXT WORD click until idle (schedstat) / floor" "$(startup first_card_idle_run_ms_ratio)" "x" 1.5 "≤ 1.5 x"
row "VmRSS once idle after the first card / floor" "$(startup first_card_rss_kb_ratio)" "x" 1.05 "≤ 1.05 x"
# Russian is held to a closer limit: each of its cards reads a word picture and its text, and
# the limit keeps that from creeping into the click.
for lang in German Russian Cherokee; do
    limit=1.2
    [ "$lang" = Russian ] && limit=1.15
    row "NEXT WORD click to new card pixels / floor, $lang (XTest, XDamage, side by side)" "$(startup "click_ratio_$lang")" "x" "$limit" "≤ $limit x"
    row "CPU for a NEXT WORD click / floor, $lang" "$(startup "click_run_ratio_$lang")" "x" "" "—"
done
row "CPU idle at the language window, 10 s" "$(startup idle_cpu_pct)" "% of a core" 0.05 "≈ 0 (≤ 0.05 %)"
row "CPU while the timer flashes at 714 ms, German, 10 s" "$(startup flash_text_cpu_pct)" "% of a core" 0.5 "well under 1 % (≤ 0.5 %)"
row "CPU while the timer flashes at 714 ms, Russian, 10 s" "$(startup flash_russian_cpu_pct)" "% of a core" 0.5 "well under 1 % (≤ 0.5 %)"

{
    echo "- Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); $(date -u +%Y-%m-%d)"
    echo "- Start-up to map (median): cardtrainer $(startup startup_ms_cardtrainer) ms; floor $(startup startup_ms_floor) ms," \
        "with one line of text $(startup startup_ms_floor_text) ms, with the language window's widgets $(startup startup_ms_floor_widgets) ms"
    echo "- VmRSS (median): cardtrainer $(startup rss_kb_cardtrainer) kB; floor $(startup rss_kb_floor) kB," \
        "with text $(startup rss_kb_floor_text) kB, with the widgets $(startup rss_kb_floor_widgets) kB"
    echo "- CPU up to the map (median, schedstat): cardtrainer $(startup startup_run_ms_cardtrainer) ms; floor $(startup startup_run_ms_floor) ms," \
        "with text $(startup startup_run_ms_floor_text) ms, with the widgets $(startup startup_run_ms_floor_widgets) ms"
    echo "- First card (median of $(startup first_sessions) sessions): whole on the screen $(startup first_card_whole_ms_cardtrainer) ms, floor $(startup first_card_whole_ms_floor) ms;" \
        "CPU until idle $(startup first_card_idle_run_ms_cardtrainer) ms, floor $(startup first_card_idle_run_ms_floor) ms;" \
        "VmRSS then $(startup first_card_rss_kb_cardtrainer) kB, floor $(startup first_card_rss_kb_floor) kB"
    echo "- OK to the card window (median): mapped $(startup ok_map_ms_cardtrainer) ms, painted $(startup ok_paint_ms_cardtrainer) ms," \
        "CPU $(startup ok_run_ms_cardtrainer) ms; floor mapped $(startup ok_map_ms_floor) ms, painted $(startup ok_paint_ms_floor) ms, CPU $(startup ok_run_ms_floor) ms"
    for lang in German Russian Cherokee; do
        echo "- NEXT WORD to new card pixels, $lang (median): cardtrainer $(startup "click_ms_${lang}_cardtrainer") ms (CPU $(startup "click_run_ms_${lang}_cardtrainer") ms)," \
            "floor $(startup "click_ms_${lang}_floor") ms (CPU $(startup "click_run_ms_${lang}_floor") ms); repaints $(startup "click_px_$lang") of $(startup "click_window_px_$lang") pixels;" \
            "first card $(startup "first_card_ms_${lang}_cardtrainer") ms"
    done
    echo "- Wake-ups in 10 s: idle $(startup idle_cpu_wakeups); flashing $(startup flash_text_cpu_wakeups) (German), $(startup flash_russian_cpu_wakeups) (Russian)"
    echo
    echo "| measure (load average $START_LOAD at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end) | figure | target | result |"
    echo "|---|---|---|---|"
    cat "$ROWS"
} >"$OUT"
echo
cat "$OUT"
if grep -q -e 'NOT MET' -e 'not measured' "$ROWS"; then
    exit 1
fi
