#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that each catalogue in translations/ translates every text of the program and nothing
# else: lupdate brings a copy of the catalogues in step with the sources (the tree is left as it
# is), and the copy may hold no text left unfinished or empty, none the program no longer has,
# and no translation that drops or adds a %1, %2, ... of its source. A warning of lupdate's
# counts too: it means a text it could not collect. Prints each such text with its catalogue
# and exits 1; exits 0 when there is none.
# Usage: check-translations.sh LUPDATE SOURCE_DIR [LUPDATE_OPTION...]
set -euo pipefail
lupdate=${1:?usage: check-translations.sh LUPDATE SOURCE_DIR [LUPDATE_OPTION...]}
top=${2:?usage: check-translations.sh LUPDATE SOURCE_DIR [LUPDATE_OPTION...]}
shift 2

copy=$(mktemp -d)
trap 'rm -rf -- "$copy"' EXIT
catalogues=("$top"/translations/*.ts)
[ -e "${catalogues[0]}" ] || { echo "no catalogues in $top/translations"; exit 1; }
cp -- "${catalogues[@]}" "$copy/"

mapfile -d '' sources < <(find "$top/src" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
status=0
if ! said=$("$lupdate" -silent "$@" -I "$top/src" "${sources[@]}" -ts "$copy"/*.ts 2>&1) || [ -n "$said" ]; then
    printf 'lupdate: %s\n' "$said"
    status=1
fi

for ts in "$copy"/*.ts; do
    awk -v catalogue="translations/$(basename "$ts")" '
        # The markers %1 to %9 of a text, each with its count: " %1 %2x2".
        function markers(text,    k, n, rest, found) {
            found = ""
            for (k = 1; k <= 9; k++) {
                rest = text
                n = gsub("%" k, "", rest)
                if (n > 0)
                    found = found " %" k (n > 1 ? "x" n : "")
            }
            return found
        }
        function report(what, source) {
            gsub(/\n/, "\\n", source)
            printf "%s: %s: \"%s\"\n", catalogue, what, source
            bad = 1
        }
        BEGIN { RS = "</message>" }
        match($0, /<source>[^<]*<\/source>/) {
            source = substr($0, RSTART + 8, RLENGTH - 17)
            if (!match($0, /<translation[^>]*\/>|<translation[^>]*>[^<]*<\/translation>/)) {
                report("no translation", source)
                next
            }
            element = substr($0, RSTART, RLENGTH)
            text = element
            sub(/^<translation[^>]*>/, "", text)
            sub(/<\/translation>$/, "", text)
            if (element ~ /type="unfinished"/)
                report("unfinished", source)
            else if (element ~ /type="(vanished|obsolete)"/)
                report("no longer in the program", source)
            else if (element ~ /\/>$/ || text == "")
                report("empty", source)
            else if (markers(text) != markers(source))
                report("its translation has other markers than" markers(source), source)
        }
        END { exit bad }' "$ts" || status=1
done
exit $status
