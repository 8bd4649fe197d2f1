#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# with_sound_server.sh leaves nothing running: after a command that has made speech-dispatcher
# start and then fails, and when the fixture itself is stopped (SIGTERM, as ctest's timeout or a
# user's Ctrl+C stops it) while its command still runs, the sound server, the recorder,
# speech-dispatcher and its output module are gone, and so is the private folder.
# Usage: sound_server_cleanup_check.sh WITH_SOUND_SERVER
set -euo pipefail
fixture=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The command's notes for the check: its private folder, and the PIDs of what it had running.
notes='spd-say -w -l de wer
dir=$(dirname "$CT_SOUND_RECORDING")
echo "$dir" >"$1/dir"
for environ in $(grep -lzxF "CT_SOUND_FIXTURE=$dir" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
done >"$1/pids"
echo >"$1/ready"'

# Whether the process lives on (a zombie whose parent has not reaped it yet counts as ended).
alive() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
check_ended() {
    local pid name dir
    dir=$(cat "$out/dir")
    # The kernel keeps the first 15 characters of a process's name.
    for name in pulseaudio parec speech-dispatch sd_espeak-ng; do
        grep -q " $name\$" "$out/pids" || fail "$1: no $name of the fixture ran while the command did"
    done
    while read -r pid name; do
        alive "$pid" && fail "$1: $name (pid $pid) still runs"
    done <"$out/pids"
    [ ! -e "$dir" ] || fail "$1: $dir is left behind"
    rm -f "$out/dir" "$out/pids" "$out/ready"
}

status=0
bash "$fixture" bash -c "$notes"'
exit 3' _ "$out" || status=$?
[ "$status" = 3 ] || fail "the fixture's status was $status, not its command's 3"
check_ended "after a failed command"

bash "$fixture" bash -c "$notes"'
sleep 600' _ "$out" &
fixture_pid=$!
for _ in $(seq 600); do
    [ -e "$out/ready" ] && break
    sleep 0.1
done
[ -e "$out/ready" ] || fail "the command did not start within 60 s"
kill -TERM "$fixture_pid"
wait "$fixture_pid" || true
check_ended "when stopped"
echo "nothing left running"
