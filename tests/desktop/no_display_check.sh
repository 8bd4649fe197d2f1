#!/bin/bash
# The window program without a display: status 1 and one line that names the display it tried,
# never an abort. --help and --version need no display.
set -u
program=${1:?the cardtrainer program}
failed=0
fail() { echo "FAIL $*"; failed=1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display number no X server listens on.
n=250
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done

check() { # name, wanted display name in the message, command...
    local name=$1 wanted=$2
    shift 2
    local err status
    err=$(timeout 60 "$@" 2>&1 >/dev/null)
    status=$?
    if [[ $status != 1 ]]; then
        fail "$name: status $status, wanted 1; ${err:0:300}"
    elif [[ $(printf '%s\n' "$err" | wc -l) != 1 || $err != *"display"*"$wanted"* ]]; then
        fail "$name: wanted one line naming the display $wanted, got: ${err:0:300}"
    else
        echo "ok   $name: $err"
    fi
}
check no_display_set "DISPLAY is not set" env -u DISPLAY "$program"
check display_without_server ":$n" env DISPLAY=":$n" "$program"

for option in --help --version; do
    if ! out=$(env -u DISPLAY timeout 60 "$program" "$option" 2>/dev/null) || [[ -z $out ]]; then
        fail "$option without a display"
    else
        echo "ok   $option without a display"
    fi
done
exit $failed
