#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# version.sh in a throwaway git tree made of the files that name the version: the check finds each
# file that disagrees, a release refuses what would make a wrong or a second release, and a
# release writes one version, dated, into every file, commits and tags it.
#   release_check.sh SOURCE_DIR
set -uo pipefail
src=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
files=(CMakeLists.txt NEWS packaging/io.github.cardtrainer.cardtrainer.metainfo.xml.in debian/changelog scripts/version.sh)
metainfo=packaging/io.github.cardtrainer.cardtrainer.metainfo.xml.in
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.org GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.org
export RELEASE_DATE=2027-02-03

# A tree with this project's files at version 1.0.0, NEWS with two items not yet released.
tree() { # folder, distribution of debian/changelog's latest entry
    mkdir -p "$1"
    (cd "$src" && cp --parents "${files[@]}" "$1")
    sed -i "s/^project(cardtrainer VERSION [0-9.]* /project(cardtrainer VERSION 1.0.0 /" "$1/CMakeLists.txt"
    cat >"$1/NEWS" <<'NEWS'
cardtrainer: what changed.

Unreleased
----------

- A fix for cards & lists <with> "marks",
  wrapped onto a second line.
- A second change.

1.0.0 (2026-12-18)
------------------

- First release.
NEWS
    awk '/<release version=/ && !done { print "    <release version=\"1.0.0\" date=\"2026-12-18\">"; done = 1; next } { print }' \
        "$src/$metainfo" >"$1/$metainfo"
    sed -i "1s/^cardtrainer ([^)]*) [^;]*;/cardtrainer (1.0.0-1) $2;/" "$1/debian/changelog"
    git -C "$1" init -q && git -C "$1" add -A && git -C "$1" commit -q -m start
}
check_says() { # case name, what the check's message must contain
    local out
    out=$(cd "$work/t" && bash scripts/version.sh check 2>&1) && fail "$1: the check passed"
    [[ $out == *"$2"* ]] || fail "$1: the check said '$out', not '$2'"
}

# The check names each file that disagrees with CMakeLists.txt.
tree "$work/base" UNRELEASED
(cd "$work/base" && bash scripts/version.sh check) || fail "the check fails on a tree that agrees"
while IFS='|' read -r name file expression message; do
    rm -rf "$work/t" && cp -a "$work/base" "$work/t"
    sed -i "$expression" "$work/t/$file"
    check_says "$name" "$message"
done <<'CASES'
news-version|NEWS|s/^1.0.0 (2026-12-18)$/0.9.0 (2026-12-18)/|NEWS's newest release says '0.9.0'
news-date|NEWS|s/^1.0.0 (2026-12-18)$/1.0.0 (2026-12-19)/|NEWS dates 1.0.0 '2026-12-19'
metainfo-version|packaging/io.github.cardtrainer.cardtrainer.metainfo.xml.in|s/release version="1.0.0"/release version="1.0.1"/|the AppStream file's newest release says '1.0.1'
changelog-version|debian/changelog|1s/(1.0.0-1)/(1.0.1-1)/|debian/changelog's latest entry says '1.0.1'
cmake-version|CMakeLists.txt|s/VERSION 1.0.0 /VERSION 1.0.2 /|CMakeLists.txt's project VERSION says '1.0.2'
CASES

# Refusals, each leaving the tree and the tags as they were.
refused() { # case name, version, what the refusal must say; the tree is $work/t
    local out
    out=$(cd "$work/t" && bash scripts/version.sh release "$2" 2>&1) && fail "$1: the release of '$2' went through"
    [[ $out == *"$3"* ]] || fail "$1: the refusal said '$out', not '$3'"
    [ "$(git -C "$work/t" rev-list --count HEAD)" = "$4" ] || fail "$1: a commit was made"
    [ -z "$(git -C "$work/t" tag)" ] || [ "$1" = tag-exists ] || fail "$1: a tag was made"
    [ -z "$(git -C "$work/t" status --porcelain)" ] || [ "$1" = dirty ] || fail "$1: files were changed"
}
rm -rf "$work/t" && cp -a "$work/base" "$work/t"
while IFS='|' read -r name version message; do
    refused "$name" "$version" "$message" 1
done <<'CASES'
two-parts|1.1|VERSION must be X.Y.Z
v-prefix|v1.1.0|VERSION must be X.Y.Z
leading-zero|1.01.0|VERSION must be X.Y.Z
a-command|1.1.0; touch x|VERSION must be X.Y.Z
empty||VERSION must be X.Y.Z
same|1.0.0|does not come after the current version 1.0.0
older|0.9.9|does not come after the current version 1.0.0
CASES
RELEASE_DATE=2027-13-01 refused bad-date 1.1.0 "RELEASE_DATE must be YYYY-MM-DD" 1
git -C "$work/t" tag v1.1.0
refused tag-exists 1.1.0 "the tag v1.1.0 exists already" 1
git -C "$work/t" tag -d v1.1.0 >/dev/null
echo change >>"$work/t/NEWS"
refused dirty 1.1.0 "not committed" 1
git -C "$work/t" checkout -q NEWS
sed -i 's/"1.0.0"/"1.0.1"/' "$work/t/$metainfo" && git -C "$work/t" commit -q -am "metainfo ahead"
refused disagreeing 1.1.0 "disagree on the current version" 2

# A release in a tree whose package was never uploaded: one changelog entry, with the new version.
released() { # case name, tree, number of changelog entries
    local t=$2
    (cd "$t" && bash scripts/version.sh release 1.1.0 >/dev/null) || { fail "$1: the release failed"; return; }
    (cd "$t" && bash scripts/version.sh check) || fail "$1: the files disagree after the release"
    [ "$(git -C "$t" rev-parse 'v1.1.0^{commit}')" = "$(git -C "$t" rev-parse HEAD)" ] || fail "$1: HEAD is not tagged v1.1.0"
    [ -z "$(git -C "$t" status --porcelain)" ] || fail "$1: the release left changes uncommitted"
    grep -q '^project(cardtrainer VERSION 1.1.0 ' "$t/CMakeLists.txt" || fail "$1: CMakeLists.txt is not at 1.1.0"
    [ "$(sed -n '/^1.1.0 (2027-02-03)$/{n;p}' "$t/NEWS")" = "------------------" ] || fail "$1: NEWS has no heading for 1.1.0: $(cat "$t/NEWS")"
    ! grep -q '^Unreleased$' "$t/NEWS" || fail "$1: NEWS still has an Unreleased heading"
    grep -q '^- A second change.$' "$t/NEWS" || fail "$1: NEWS lost its items"
    grep -q '<li>A fix for cards &amp; lists &lt;with&gt; "marks", wrapped onto a second line.</li>' "$t/$metainfo" ||
        fail "$1: the AppStream release does not hold the first item, escaped and joined"
    [ "$(grep -o '<release version="[^"]*"' "$t/$metainfo" | head -n 2 | tr '\n' ' ')" = '<release version="1.1.0" <release version="1.0.0" ' ] ||
        fail "$1: the AppStream releases are not 1.1.0 then 1.0.0"
    if command -v appstreamcli >/dev/null; then
        sed 's|@CT_[A-Z_]*@|https://example.org|g' "$t/$metainfo" >"$work/io.github.cardtrainer.cardtrainer.metainfo.xml"
        appstreamcli validate --no-net --pedantic "$work/io.github.cardtrainer.cardtrainer.metainfo.xml" >"$work/validate.log" 2>&1 ||
            fail "$1: appstreamcli refuses the AppStream file: $(cat "$work/validate.log")"
    fi
    if command -v dpkg-parsechangelog >/dev/null; then
        [ "$(dpkg-parsechangelog -l "$t/debian/changelog" -S Version)" = 1.1.0-1 ] || fail "$1: debian/changelog is not at 1.1.0-1"
        [ "$(dpkg-parsechangelog -l "$t/debian/changelog" -S Date)" = "Wed, 03 Feb 2027 12:00:00 +0000" ] || fail "$1: debian/changelog's date"
        [ "$(dpkg-parsechangelog -l "$t/debian/changelog" -S Distribution)" = UNRELEASED ] || fail "$1: debian/changelog's distribution"
        [ "$(dpkg-parsechangelog -l "$t/debian/changelog" --all | grep -c "^ cardtrainer (")" = "$3" ] || fail "$1: debian/changelog has not $3 entries"
    fi
    local out
    out=$(cd "$t" && bash scripts/version.sh release 1.2.0 2>&1) && fail "$1: a second release without new items went through"
    [[ $out == *"no items under 'Unreleased'"* ]] || fail "$1: the second release was refused with '$out'"
}
tree "$work/never-uploaded" UNRELEASED
released never-uploaded "$work/never-uploaded" 1
# After an upload, the new version comes as a new entry on top.
tree "$work/uploaded" unstable
released uploaded "$work/uploaded" 2

[ $failed = 0 ] && echo "ok: the check, the refusals and the release"
exit $failed
