#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a desktop session as a screen reader sees it: its own X server (Xvfb), its
# own session bus, and the accessibility bus started on it, with Qt's bridge to that bus on.
# Usage: with_accessibility_bus.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${IN_A11Y_SESSION:-}" ]; then
    export IN_A11Y_SESSION=1
    # A runtime folder of its own for the session, its accessibility bus and the program, so
    # that nothing of one run is found by another's.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    status=0
    dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2) || status=$?
    rm -rf "$XDG_RUNTIME_DIR"
    exit "$status"
fi
# Orca's check does not run beside another accessibility bus on the machine: with one beside it,
# Orca did not hear its program. This run shares the lock with other such runs, the check takes
# it alone (orca_speech_check.sh).
exec 9>"${TMPDIR:-/tmp}/cardtrainer-orca-check-$(id -u).lock"
flock -s -w 600 9 || { echo "an Orca check held the accessibility bus for 600 s" >&2; exit 1; }
dir=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$dir"' EXIT
# -displayfd picks a free display without racing other X servers started at the same time.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$dir/display")"
# Asking for the bus address starts the accessibility bus, which Qt then finds registered.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
