# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop checks. find_window TITLE [PID] prints the first visible window whose
# title matches TITLE, waiting up to 60 s by the clock (a count of tries stretches with the load).
# With PID, the program that is to show it: if it ends first, the wait stops at once and says so,
# with its exit status, instead of waiting for a window that can no longer come. xdotool's own
# --sync wait walks the window tree and gives up with BadWindow when a window goes away during the
# walk (the language window closing as the card window opens), so the search is simply asked
# again.
find_window() {
    local id deadline=$((SECONDS + 60)) status
    while [ "$SECONDS" -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null; then
            status=0
            wait "$2" 2>/dev/null || status=$?
            echo "FAIL: no window named $1: the program ended first, with status $status" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "FAIL: no window named $1" >&2
    return 1
}
