#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page tells where the data folder is once, under FILES, and keeps the rest of --help.
#   man_page_check.sh CARDTRAINER.1
set -euo pipefail
sections=$(awk '/^\.SH/ { section = $2; gsub(/"/, "", section) }
    /share\/cardtrainer|^Data folder:/ { print section }' "$1" | sort -u | tr '\n' ' ')
[ "$sections" = "FILES " ] || { echo "FAIL: the data folder is told under: $sections"; exit 1; }
for text in 'Esc puts it away' '^\.SH "EXIT STATUS"' '^\.SH ENVIRONMENT'; do
    grep -q "$text" "$1" || { echo "FAIL: the man page lost '$text'"; exit 1; }
done
echo "ok: the data folder is told once, under FILES"
