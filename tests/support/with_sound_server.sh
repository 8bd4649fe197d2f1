#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a sound server and a speech service of its own, as a desktop has them, and
# records everything played: a PulseAudio with one null sink in a private runtime folder, whose
# monitor parec records, and a speech-dispatcher that the first speech client starts inside it
# (its socket in the same runtime folder, its configuration and log in the private folder, logging
# each utterance's language). Every process started here or by the command carries a marker in
# its environment; all of them are ended by their PIDs when the command ends, fails or is
# stopped, so nothing outlives the run, also when speech-dispatcher has left its parent.
# Usage: with_sound_server.sh [--no-speech-service|--no-voice|--no-sound-server] COMMAND...
#   --no-speech-service  speech-dispatcher cannot be started: the client's start command is missing
#   --no-voice           espeak-ng has no German voice (its data folder without the German language)
#   --no-sound-server    no PulseAudio: clients find no server and start none
# The command gets in its environment:
#   CT_SOUND_RECORDING  the null sink's monitor as raw s16le mono at CT_SOUND_RATE Hz, from the
#                       server's start on, written as it plays (missing without a sound server)
#   CT_SOUND_RATE       the recording's sample rate
#   CT_SPEECHD_LOG      speech-dispatcher's log, with a line "language=xx" before each utterance
#   CT_SOUND_FIXTURE_MODE  normal, no-speech-service, no-voice or no-sound-server
# Exits with the command's status; 1 when the sound server does not come up within 60 s.
set -euo pipefail
mode=normal
case "${1:-}" in
--no-speech-service | --no-voice | --no-sound-server)
    mode=${1#--}
    shift
    ;;
esac
[ $# -gt 0 ] || { echo "usage: with_sound_server.sh [--no-speech-service|--no-voice|--no-sound-server] COMMAND..." >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/cardtrainer-sound.XXXXXX")
marker="CT_SOUND_FIXTURE=$dir"
command_pid=

# The processes whose environment holds this run's marker: those started here and everything
# they started, wherever it has been reparented since.
marked_pids() {
    grep -lzxF -- "$marker" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p'
}
cleanup() {
    local status=$? pids
    set +e
    trap - EXIT INT TERM HUP
    [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null
    pids=$(marked_pids)
    # shellcheck disable=SC2086
    [ -n "$pids" ] && kill $pids 2>/dev/null
    for _ in $(seq 30); do
        pids=$(marked_pids)
        [ -z "$pids" ] && break
        sleep 0.1
    done
    # shellcheck disable=SC2086
    [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

runtime=$dir/runtime
mkdir -p -m 0700 "$runtime" "$dir/config/pulse" "$dir/config/speech-dispatcher" "$dir/cache" "$dir/log"
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache
export PULSE_SERVER=unix:$runtime/pulse/native
# A client that finds no server must not start one of its own with the desktop's configuration.
echo "autospawn = no" >"$dir/config/pulse/client.conf"
export PULSE_CLIENTCONFIG=$dir/config/pulse/client.conf
# What the speech library itself leaks is not the program's leak.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/speech_leaks.supp
export CT_SOUND_RATE=16000 CT_SPEECHD_LOG=$dir/log/speech-dispatcher.log
export CT_SOUND_RECORDING=$dir/sink.raw CT_SOUND_FIXTURE_MODE=$mode

# Log level 5 is the first that names the language set for each utterance. The timeout ends a
# speech-dispatcher that has lost its clients, should this script itself be killed.
cat >"$dir/config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 5
LogDir "$dir/log"
AudioOutputMethod "pulse"
Timeout 30
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
# espeak-ng's data as installed, with its languages copied and German's taken out.
if [ "$mode" = no-voice ]; then
    data=$(espeak-ng --version | sed -n 's/.*Data at: //p')
    mkdir -p "$dir/espeak/espeak-ng-data"
    for entry in "$data"/*; do
        [ "$(basename "$entry")" = lang ] || ln -s "$entry" "$dir/espeak/espeak-ng-data/"
    done
    cp -r "$data/lang" "$dir/espeak/espeak-ng-data/lang"
    rm "$dir/espeak/espeak-ng-data/lang/gmw/de"
    export ESPEAK_DATA_PATH=$dir/espeak
fi
[ "$mode" = no-speech-service ] && export SPEECHD_CMD=$dir/no-speech-dispatcher

if [ "$mode" != no-sound-server ]; then
    env "$marker" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
        --log-target=file:"$dir/log/pulseaudio.log" --log-level=notice \
        -L "module-null-sink sink_name=cardtrainer_test rate=$CT_SOUND_RATE channels=1" \
        -L "module-native-protocol-unix auth-anonymous=1" &
    for _ in $(seq 600); do
        [ -S "$runtime/pulse/native" ] && pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || { echo "with_sound_server.sh: PulseAudio did not start:" >&2; cat "$dir/log/pulseaudio.log" >&2; exit 1; }
    env "$marker" parec --device=cardtrainer_test.monitor --raw --format=s16le --channels=1 --rate="$CT_SOUND_RATE" \
        --latency-msec=10 >"$CT_SOUND_RECORDING" &
    # The recording has begun once its first samples have come.
    for _ in $(seq 600); do
        [ -s "$CT_SOUND_RECORDING" ] && break
        sleep 0.1
    done
fi

env "$marker" "$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
