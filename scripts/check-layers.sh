#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every include in src/ runs down the layers: each folder may include its own headers
# and those of the folders listed for it, nothing above, and names them from src/ (never by a
# parent folder, ..). Prints each include that runs back up and exits 1; exits 0 when there is none.
# Usage: check-layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}/src"

# What each folder may include besides itself, from the bottom up. The handlers' folders stand side
# by side on the card window, none including another.
handlers="platform resources cardwindow"
declare -A below=(
    [platform]=""
    [resources]="platform"
    [cardwindow]="platform resources"
    [present]=$handlers
    [navigate]=$handlers
    [lists]=$handlers
    [timing]=$handlers
    [help]=$handlers
    [start]="platform resources cardwindow"
    [headless]="platform"
    [session]="platform resources cardwindow start headless"
    [qt]="platform resources cardwindow start"
)

status=0
while IFS= read -r file; do
    folder=${file%%/*}
    if [ -z "${below[$folder]+known}" ]; then
        echo "$file: the folder $folder has no place in the layers (scripts/check-layers.sh)"
        status=1
        continue
    fi
    # An include by a parent folder could reach any layer: includes name their folder from src/.
    while IFS=: read -r line _; do
        echo "$file:$line: an include by a parent folder (..); name the header from src/"
        status=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\./' "$file")
    while IFS=: read -r line target; do
        [ "$target" = "$folder" ] && continue
        case " ${below[$folder]} " in
            *" $target "*) ;;
            *) echo "$file:$line: $folder includes $target/, which is not below it"; status=1 ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$file" | sed -E 's|^([0-9]+):[^"]*"([a-z_]+)/.*|\1:\2|')
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
exit $status
