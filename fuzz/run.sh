#!/bin/bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer side by side for the given number of seconds, each on a working copy of its
# committed seed corpus (new inputs stay in the build tree), then prints each one's executions and
# coverage (edges and features, as libFuzzer counts them).
# Fails when any fuzzer found a crash, a leak, a timeout or a sanitizer report.
set -u
build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-work
mkdir -p "$work"

declare -A dict=([fuzz_rtf]=rtf.dict [fuzz_replay]=replay.dict)
# The help page reader's caps (1 MB of input, 64 KB of text, 4 KB a paragraph, 2000 paragraphs,
# 1000 changes of format) are reached only by long inputs: fuzz_rtf takes inputs up to past the
# input cap, and starts from long pages made here besides its committed seeds.
declare -A maxlen=([fuzz_rtf]=1048700)
long_pages() {
    local dir=$1 i
    mkdir -p "$dir"
    {
        printf '{\\rtf1\\ansi '
        for ((i = 0; i < 3000; i++)); do ((i % 2)) && printf '\\b0 x' || printf '\\b y'; done
        printf '\\par}'
    } >"$dir/bold_on_and_off_3000_times.rtf"
    { printf '{\\rtf1 '; head -c 70000 /dev/zero | tr '\0' 'w'; printf '\\par}'; } >"$dir/one_paragraph_of_70000_letters.rtf"
    { printf '{\\rtf1 '; for ((i = 0; i < 2100; i++)); do printf 'line %d\\par ' "$i"; done; printf '}'; } >"$dir/2100_paragraphs.rtf"
}

declare -A corpus=([fuzz_rtf]=rtf [fuzz_jpeg]=jpeg [fuzz_replay]=replay)
pids=()
targets=(fuzz_rtf fuzz_jpeg fuzz_replay)
for t in "${targets[@]}"; do
    mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
    options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1
        -artifact_prefix="$work/$t/artifacts/")
    [[ -n ${dict[$t]:-} ]] && options+=(-dict="$here/${dict[$t]}")
    [[ -n ${maxlen[$t]:-} ]] && options+=(-max_len="${maxlen[$t]}")
    seeds=("$here/corpus/${corpus[$t]}")
    if [[ $t == fuzz_rtf ]]; then
        long_pages "$work/$t/long"
        seeds+=("$work/$t/long")
    fi
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/fuzz/$t" "${options[@]}" "$work/$t/corpus" "${seeds[@]}" >"$work/$t/log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        failed=1
        echo "== $t FAILED; its log ($work/$t/log) ends:"
        tail -n 60 "$work/$t/log"
        ls "$work/$t/artifacts"
    fi
done

echo "== fuzzing, $seconds s each:"
for t in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t/log" | grep -o '[0-9]*$' | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/$t/log" | tail -n 1)
    echo "$t: ${runs:-?} executions, ${coverage:-cov: ?}, $(ls "$work/$t/corpus" | wc -l) inputs in its corpus"
done
exit $failed
