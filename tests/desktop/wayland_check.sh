#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland, natively: under a headless weston with QT_QPA_PLATFORM=wayland and no X
# display to fall back on, the language window "Select" is shown, and OK and then EXIT, pressed
# through the accessibility bus (a Wayland compositor takes no synthetic input from outside),
# end the run with status 0. Skipped (status 77) without weston, Qt's Wayland plug-in
# (qt6-wayland), python3-pyatspi or the accessibility bus (at-spi2-core).
set -euo pipefail
program=${1:?the cardtrainer program}
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "skip: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland*.so' >/dev/null || skip "Qt's Wayland plug-in (qt6-wayland) is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus-daemon) is not installed"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "the accessibility bus (at-spi2-core) is not installed"

# The session bus, and the accessibility bus it starts, get the run's own runtime folder: a
# shared one would let runs side by side meet on one accessibility bus socket.
if [ -z "${IN_WAYLAND_SESSION:-}" ]; then
    runtime=$(mktemp -d)
    chmod 0700 "$runtime"
    status=0
    IN_WAYLAND_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit\|dbus-daemon\[' >&2) || status=$?
    rm -rf "$runtime"
    exit $status
fi
# Orca's check does not run beside another accessibility bus on the machine: this run shares the
# lock with the other runs on an accessibility bus, the check takes it alone (orca_speech_check.sh).
exec 9>"${TMPDIR:-/tmp}/cardtrainer-orca-check-$(id -u).lock"
flock -s -w 600 9 || { echo "FAIL: an Orca check held the accessibility bus for 600 s"; exit 1; }
runtime=$XDG_RUNTIME_DIR
weston=
trap '[ -z "$weston" ] || kill "$weston" 2>/dev/null || true' EXIT
unset DISPLAY
socket=cardtrainer-test
weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 --socket=$socket >"$runtime/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "FAIL: weston did not start: $(tail -n 5 "$runtime/weston.log")"; exit 1; }
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under AddressSanitizer, leak checking is off for this run only: libwayland-client and Qt's
# Wayland plug-in leave allocations at exit (stacks that end in libwayland-client or in a plug-in
# already unloaded), which are not the program's; its own leaks are checked by the other tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# Asking for the bus address starts the accessibility bus, which Qt then finds registered.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
/usr/bin/python3 "$here/wayland_run.py" "$program"
