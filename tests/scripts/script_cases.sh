#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the checking scripts of scripts/ small trees, one per case. A sound tree passes with
# nothing printed; a tree with one fault fails with status 1 and names where the fault lies.
#   check-layers.sh: an include that runs back up, sideways between two handlers' folders or by a
#                    parent folder, and a file in a folder with no place in the layers;
#   coordinates.sh check: a debian/ field gone stale, or a field and its coordinate missing or
#                    empty on both sides.
# Usage: script_cases.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case name, the script's status, what it printed, what it must name ("" when it must pass)
expect() {
    local name=$1 status=$2 out=$3 expected=$4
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

# A source tree that is right: each folder includes itself and what lies below it.
sound_sources() {
    rm -rf "$work/src" && mkdir -p "$work/src"/{platform,resources,cardwindow,navigate,lists,qt}
    printf '#include "platform/a.h"\n#include <vector>\n' >"$work/src/platform/b.cpp"
    printf '#pragma once\n' >"$work/src/platform/a.h"
    printf '#include "platform/a.h"\n' >"$work/src/resources/r.h"
    printf '#include "resources/r.h"\n#include "platform/a.h"\n' >"$work/src/cardwindow/w.h"
    printf '#include "cardwindow/w.h"\n' >"$work/src/navigate/n.cpp"
    printf '#include "cardwindow/w.h"\n' >"$work/src/lists/l.cpp"
    printf '#include "cardwindow/w.h"\n#include <QWidget>\n' >"$work/src/qt/q.cpp"
}

# case name, file under src/ and the line added to it (none for the sound tree), what the finding
# must name
layers_case() {
    local name=$1 file=$2 line=$3 expected=$4 status=0 out
    sound_sources
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$work/src/$file")"
        printf '// a comment line\n%s\n' "$line" >>"$work/src/$file"
    fi
    out=$(bash "$top/scripts/check-layers.sh" "$work" 2>&1) || status=$?
    expect "$name" "$status" "$out" "$expected"
}

layers_case sound_tree "" "" ""
layers_case include_below "present/p.cpp" '#include "resources/r.h"' ""
layers_case platform_includes_the_card_window "platform/a.h" '#include "cardwindow/w.h"' "platform/a.h:"
layers_case card_window_includes_a_handler "cardwindow/w.h" '#include "navigate/n.h"' "cardwindow/w.h:"
layers_case handler_includes_another_handler "navigate/n.cpp" '#include "lists/l.h"' "navigate/n.cpp:"
layers_case headless_includes_resources "headless/h.cpp" '#include "resources/r.h"' "headless/h.cpp:"
layers_case resources_includes_qt "resources/r.h" '#  include  "qt/q.h"' "resources/r.h:"
layers_case indented_include "platform/b.cpp" '    #include "session/s.h"' "platform/b.cpp:"
layers_case include_up_by_parent_folder "platform/b.cpp" '#include "../qt/q.h"' "platform/b.cpp:"
layers_case folder_without_a_place "extra/x.cpp" '#include "platform/a.h"' "extra/x.cpp"
layers_case file_beside_the_folders "loose.cpp" '#include "platform/a.h"' "loose.cpp"

# case name, what the finding must name, then pairs of a file of the copy of the coordinates and
# debian/ files, and the sed expression that changes it
coordinates_case() {
    local name=$1 expected=$2 status=0 out
    shift 2
    rm -rf "$work/tree" && mkdir -p "$work/tree/scripts" "$work/tree/packaging" "$work/tree/debian"
    cp "$top/scripts/coordinates.sh" "$work/tree/scripts/"
    cp "$top/packaging/public-coordinates" "$work/tree/packaging/"
    cp "$top/debian/control" "$top/debian/copyright" "$top/debian/changelog" "$work/tree/debian/"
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
    expect "$name" "$status" "$out" "$expected"
}

coordinates_case as_committed ""
coordinates_case stale_maintainer "debian/control Maintainer" debian/control 's/^Maintainer: .*/Maintainer: Someone Else <else@example.org>/'
coordinates_case stale_homepage "debian/control Homepage" debian/control 's|^Homepage: .*|Homepage: https://old.example.org/|'
coordinates_case stale_upstream_contact "debian/copyright Upstream-Contact" debian/copyright 's/^Upstream-Contact: .*/Upstream-Contact: nobody <nobody@example.org>/'
coordinates_case stale_source "debian/copyright Source" debian/copyright 's|^Source: .*|Source: https://old.example.org/cardtrainer|'
coordinates_case stale_changelog_signature "debian/changelog" debian/changelog '0,/^ -- /s/^ -- [^<]*<[^>]*>/ -- Someone Else <else@example.org>/'
coordinates_case homepage_field_missing "debian/control Homepage" debian/control '/^Homepage: /d'
coordinates_case homepage_coordinate_missing "debian/control Homepage" packaging/public-coordinates '/^HOMEPAGE=/d'
coordinates_case homepage_missing_on_both_sides "debian/control Homepage" packaging/public-coordinates '/^HOMEPAGE=/d' debian/control '/^Homepage: /d'
coordinates_case source_empty_on_both_sides "debian/copyright Source" packaging/public-coordinates 's/^SOURCE=.*/SOURCE=/' debian/copyright 's/^Source: .*/Source:/'

if [ "$failures" != 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
