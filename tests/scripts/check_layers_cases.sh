#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds check-layers.sh small source trees, one per case: a tree whose includes all run down the
# layers passes with nothing printed; a tree with one include that runs back up (or sideways
# between two handlers' folders, or from a folder with no place in the layers) fails with status
# 1 and names that file and line.
# Usage: check_layers_cases.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree that is right: each folder includes itself and what lies below it.
sound_tree() {
    rm -rf "$work/src" && mkdir -p "$work/src"/{platform,resources,cardwindow,navigate,lists,qt}
    printf '#include "platform/a.h"\n#include <vector>\n' >"$work/src/platform/b.cpp"
    printf '#pragma once\n' >"$work/src/platform/a.h"
    printf '#include "platform/a.h"\n' >"$work/src/resources/r.h"
    printf '#include "resources/r.h"\n#include "platform/a.h"\n' >"$work/src/cardwindow/w.h"
    printf '#include "cardwindow/w.h"\n' >"$work/src/navigate/n.cpp"
    printf '#include "cardwindow/w.h"\n' >"$work/src/lists/l.cpp"
    printf '#include "cardwindow/w.h"\n#include <QWidget>\n' >"$work/src/qt/q.cpp"
}

# case name, file under src/, the line to add, the finding expected ("" for none)
run_case() {
    local name=$1 file=$2 line=$3 expected=$4 status=0 out
    sound_tree
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$work/src/$file")"
        printf '// a comment line\n%s\n' "$line" >>"$work/src/$file"
    fi
    out=$(bash "$check" "$work" 2>&1) || status=$?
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

run_case sound_tree "" "" ""
run_case include_below "present/p.cpp" '#include "resources/r.h"' ""
run_case platform_includes_the_card_window "platform/a.h" '#include "cardwindow/w.h"' "platform/a.h:"
run_case card_window_includes_a_handler "cardwindow/w.h" '#include "navigate/n.h"' "cardwindow/w.h:"
run_case handler_includes_another_handler "navigate/n.cpp" '#include "lists/l.h"' "navigate/n.cpp:"
run_case headless_includes_resources "headless/h.cpp" '#include "resources/r.h"' "headless/h.cpp:"
run_case resources_includes_qt "resources/r.h" '#  include  "qt/q.h"' "resources/r.h:"
run_case indented_include "platform/b.cpp" '    #include "session/s.h"' "platform/b.cpp:"
run_case include_up_by_parent_folder "platform/b.cpp" '#include "../qt/q.h"' "platform/b.cpp:"
run_case folder_without_a_place "extra/x.cpp" '#include "platform/a.h"' "extra/x.cpp"
run_case file_beside_the_folders "loose.cpp" '#include "platform/a.h"' "loose.cpp"

if [ "$failures" != 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
