#!/bin/bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the AppStream file speak each of the program's languages: the desktop
# entry's generic name, comment and keywords and its actions' names, the AppStream summary, every paragraph and item of
# the description and every screenshot caption, each as often as the English (the releases'
# notes stay English).
# Usage: desktop_languages_check.sh DESKTOP_FILE METAINFO_FILE
set -u
desktop=${1:?the desktop entry}
metainfo=${2:?the AppStream file}
failed=0
about=$(sed '/<releases>/,$d' "$metainfo")
for language in de es fr it; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || { echo "FAIL $desktop: no $key[$language]"; failed=1; }
    done
    # Each action's name; the program's own name is the same in every language.
    names=$(grep -c '^Name=' "$desktop")
    translated=$(grep -c "^Name\[$language\]=." "$desktop")
    [[ $translated == $((names - 1)) ]] || { echo "FAIL $desktop: $translated Name[$language] for $((names - 1)) actions"; failed=1; }
    for tag in summary p li caption; do
        english=$(grep -c "<$tag>" <<<"$about")
        translated=$(grep -c "<$tag xml:lang=\"$language\">" <<<"$about")
        [[ $english -gt 0 && $translated == "$english" ]] || { echo "FAIL $metainfo: $translated <$tag> in $language for $english in English"; failed=1; }
    done
done
[[ $failed == 0 ]] && echo "ok   the launcher and the AppStream file in de es fr it"
exit $failed
