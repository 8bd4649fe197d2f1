# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop checks. find_window TITLE prints the first visible window whose title
# matches TITLE, waiting up to 30 s. xdotool's own --sync wait walks the window tree and gives up
# with BadWindow when a window goes away during the walk (the language window closing as the
# card window opens), so the search is simply asked again.
find_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no window named $1" >&2
    return 1
}
