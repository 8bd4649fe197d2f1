#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds `coordinates.sh check` copies of the project's coordinates and debian/ files, one per
# case: the copy as it is passes; a copy with one debian/ field gone stale, or with a field and its
# coordinate missing or empty on both sides, fails with status 1 and names the field.
# Usage: coordinates_cases.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh_copy() {
    rm -rf "$work/tree" && mkdir -p "$work/tree/scripts" "$work/tree/packaging" "$work/tree/debian"
    cp "$top/scripts/coordinates.sh" "$work/tree/scripts/"
    cp "$top/packaging/public-coordinates" "$work/tree/packaging/"
    cp "$top/debian/control" "$top/debian/copyright" "$top/debian/changelog" "$work/tree/debian/"
}

# case name, the field the finding names ("" for none), then pairs of a file of the copy and the
# sed expression that changes it
run_case() {
    local name=$1 expected=$2 status=0 out
    shift 2
    fresh_copy
    while [ $# -gt 0 ]; do
        cp "$work/tree/$1" "$work/before"
        sed -i -e "$2" "$work/tree/$1"
        if cmp -s "$work/before" "$work/tree/$1"; then
            echo "FAIL $name: the edit changed nothing in $1"
            failures=$((failures + 1))
            return
        fi
        shift 2
    done
    out=$(bash "$work/tree/scripts/coordinates.sh" check 2>&1) || status=$?
    if [ -z "$expected" ]; then
        if [ "$status" != 0 ] || [ -n "$out" ]; then
            echo "FAIL $name: status $status, printed: $out"
            failures=$((failures + 1))
        fi
    elif [ "$status" != 1 ] || [[ "$out" != *"$expected"* ]]; then
        echo "FAIL $name: status $status (not 1), printed: '$out', which should name '$expected'"
        failures=$((failures + 1))
    fi
}

run_case as_committed ""
run_case stale_maintainer "debian/control Maintainer" debian/control 's/^Maintainer: .*/Maintainer: Someone Else <else@example.org>/'
run_case stale_homepage "debian/control Homepage" debian/control 's|^Homepage: .*|Homepage: https://old.example.org/|'
run_case stale_upstream_contact "debian/copyright Upstream-Contact" debian/copyright 's/^Upstream-Contact: .*/Upstream-Contact: nobody <nobody@example.org>/'
run_case stale_source "debian/copyright Source" debian/copyright 's|^Source: .*|Source: https://old.example.org/cardtrainer|'
run_case stale_changelog_signature "debian/changelog" debian/changelog '0,/^ -- /s/^ -- [^<]*<[^>]*>/ -- Someone Else <else@example.org>/'
run_case homepage_field_missing "debian/control Homepage" debian/control '/^Homepage: /d'
run_case homepage_coordinate_missing "debian/control Homepage" packaging/public-coordinates '/^HOMEPAGE=/d'
run_case homepage_missing_on_both_sides "debian/control Homepage" packaging/public-coordinates '/^HOMEPAGE=/d' debian/control '/^Homepage: /d'
run_case source_empty_on_both_sides "debian/copyright Source" packaging/public-coordinates 's/^SOURCE=.*/SOURCE=/' debian/copyright 's/^Source: .*/Source:/'

if [ "$failures" != 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
