#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, as `cmake --install` or the Debian package would, and
# checks the installed program: --version (with and without Qt's own options), that from its
# bin/ folder the data folder is ../share/cardtrainer with the files the program reads (also with
# a plain file named data beside the program), and the launcher, AppStream file and icons as
# installed.
# Usage: install_check.sh BUILD_DIR DATA_DIR_PROBE VERSION
set -euo pipefail
build=$1 probe=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

answer=$(env -u DISPLAY "$prefix/bin/cardtrainer" --version)
[ "$answer" = "cardtrainer $version" ] || fail "--version printed '$answer'"
answer=$("$prefix/bin/cardtrainer" -platform offscreen --version 2>/dev/null)
[ "$answer" = "cardtrainer $version" ] || fail "-platform offscreen --version printed '$answer'"

cp "$probe" "$prefix/bin/"
found=$("$prefix/bin/$(basename "$probe")") || fail "the installed layout gives no data folder"
[ "$found" = "$(realpath "$prefix/share/cardtrainer")" ] || fail "data folder '$found', not $prefix/share/cardtrainer"
# A plain file named data beside the program is no data folder: the installed one is still found.
touch "$prefix/bin/data"
found=$("$prefix/bin/$(basename "$probe")") || fail "a file bin/data hides the installed data folder"
[ "$found" = "$(realpath "$prefix/share/cardtrainer")" ] || fail "with a file bin/data the data folder is '$found'"
rm "$prefix/bin/data" "$prefix/bin/$(basename "$probe")"

for f in applications/cardtrainer.desktop metainfo/io.github.cardtrainer.cardtrainer.metainfo.xml \
         icons/hicolor/scalable/apps/cardtrainer.svg icons/hicolor/48x48/apps/cardtrainer.png icons/hicolor/256x256/apps/cardtrainer.png; do
    [ -f "$prefix/share/$f" ] || fail "share/$f not installed"
done
# The man page is made at build time when help2man is there, as it is for make test.
if command -v help2man >/dev/null; then
    man=$prefix/share/man/man1/cardtrainer.1
    [ -f "$man" ] || fail "share/man/man1/cardtrainer.1 not installed"
    for text in "Right arrow" "F1" "The data folder" "share/cardtrainer"; do
        grep -qF "$text" "$man" || fail "the man page does not tell '$text'"
    done
fi
desktop-file-validate "$prefix/share/applications/cardtrainer.desktop"
appstreamcli validate-tree --no-net "$prefix"
echo "installed program and data in $prefix: ok"
