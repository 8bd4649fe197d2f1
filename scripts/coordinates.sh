#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's public coordinates (packaging/public-coordinates) against the debian/ files, which
# dpkg reads before any build and so cannot take them from the build.
#   coordinates.sh check   status 1, naming each field, where a debian/ file says otherwise or the
#                          coordinate it must equal is not set
#   coordinates.sh warn    a warning on stderr while the coordinates are placeholders
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
value() { sed -n "s/^$1=//p" "$top/packaging/public-coordinates"; }
field() { # file, field name: the field's value in a deb822 file's first paragraph with it
    sed -n "s/^$2: *//p" "$top/$1" | head -n 1
}
case "${1:-check}" in
    check)
        failed=0
        agree() { # where, its value, the coordinate it must equal
            if [ -z "$(value "$3")" ]; then
                # Missing on both sides, the two would agree on nothing.
                echo "$1 cannot be checked: packaging/public-coordinates sets no $3" >&2
                failed=1
            elif [ "$2" != "$(value "$3")" ]; then
                echo "$1 says '$2', packaging/public-coordinates $3 says '$(value "$3")'" >&2
                failed=1
            fi
        }
        agree "debian/control Maintainer" "$(field debian/control Maintainer)" CONTACT
        agree "debian/control Homepage" "$(field debian/control Homepage)" HOMEPAGE
        agree "debian/copyright Upstream-Contact" "$(field debian/copyright Upstream-Contact)" CONTACT
        agree "debian/copyright Source" "$(field debian/copyright Source)" SOURCE
        agree "debian/changelog's latest entry" "$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$top/debian/changelog" | head -n 1)" CONTACT
        exit $failed
        ;;
    warn)
        if [ "$(value PLACEHOLDERS)" != no ]; then
            echo "warning: the home page, bug tracker, screenshot and maintainer addresses are placeholders" \
                "(packaging/public-coordinates); set them before these packages are published" >&2
        fi
        ;;
    *) echo "usage: coordinates.sh check|warn" >&2; exit 2 ;;
esac
