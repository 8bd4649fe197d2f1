#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is kept once, as CMakeLists.txt's project VERSION; NEWS, the AppStream file's newest
# release and debian/changelog's upstream version must name the same one.
#   version.sh check            status 1, naming each file that says otherwise
#   version.sh release X.Y.Z    in a clean git tree with items under NEWS's "Unreleased": names the
#                               release X.Y.Z in every file, dated RELEASE_DATE (YYYY-MM-DD, today
#                               by default, UTC), commits that and tags it vX.Y.Z
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake_file=$top/CMakeLists.txt
news=$top/NEWS
metainfo=$top/packaging/io.github.cardtrainer.cardtrainer.metainfo.xml.in
changelog=$top/debian/changelog

fail() {
    echo "version.sh: $*" >&2
    exit 1
}
cmake_version() { sed -n 's/^project(cardtrainer VERSION \([0-9.]*\) .*/\1/p' "$cmake_file"; }
# NEWS's newest release heading, "X.Y.Z (YYYY-MM-DD)", as "X.Y.Z YYYY-MM-DD".
news_release() { sed -n 's/^\([0-9]\+\.[0-9]\+\.[0-9]\+\) (\([0-9-]\{10\}\))$/\1 \2/p' "$news" | head -n 1; }
metainfo_release() {
    sed -n 's/^ *<release version="\([^"]*\)" date="\([^"]*\)">$/\1 \2/p' "$metainfo" | head -n 1
}
changelog_version() { sed -n '1s/^cardtrainer (\([^)-]*\)-[^)]*) .*/\1/p' "$changelog"; }

check() {
    local version failed=0 news_line meta_line
    version=$(cmake_version)
    [ -n "$version" ] || fail "CMakeLists.txt has no project(cardtrainer VERSION X.Y.Z ...)"
    disagree() { # where, what it says
        echo "$1 says '$2', CMakeLists.txt's project VERSION says '$version'" >&2
        failed=1
    }
    news_line=$(news_release)
    meta_line=$(metainfo_release)
    [ "${news_line% *}" = "$version" ] || disagree "NEWS's newest release" "${news_line% *}"
    [ "${meta_line% *}" = "$version" ] || disagree "the AppStream file's newest release" "${meta_line% *}"
    if [ "${news_line#* }" != "${meta_line#* }" ]; then
        echo "NEWS dates $version '${news_line#* }', the AppStream file '${meta_line#* }'" >&2
        failed=1
    fi
    # The upstream tarball has no debian/.
    if [ -f "$changelog" ]; then
        [ "$(changelog_version)" = "$version" ] || disagree "debian/changelog's latest entry" "$(changelog_version)"
    fi
    return $failed
}

# The items under NEWS's "Unreleased" heading, one a line, their wrapped lines joined.
unreleased_items() {
    awk '/^Unreleased$/ { on = 1; getline; next }
         on && /^[0-9]+\.[0-9]+\.[0-9]+ \(/ { exit }
         on && /^- / { if (item != "") print item; item = substr($0, 3); next }
         on && /^  +[^ ]/ { sub(/^ +/, ""); item = item " " $0 }
         END { if (item != "") print item }' "$news"
}

release() {
    local version=$1 date current items
    date=${RELEASE_DATE:-$(date -u +%F)}
    [[ $version =~ ^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)$ ]] || fail "VERSION must be X.Y.Z, not '$version'"
    [[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -u -d "$date" +%F >/dev/null 2>&1 ||
        fail "RELEASE_DATE must be YYYY-MM-DD, not '$date'"
    cd "$top"
    [ -z "$(git status --porcelain)" ] || fail "the tree has changes that are not committed; a release is made from a clean tree"
    check || fail "the files disagree on the current version; mend that first"
    current=$(cmake_version)
    [ "$(printf '%s\n%s\n' "$current" "$version" | sort -V | tail -n 1)" = "$version" ] && [ "$version" != "$current" ] ||
        fail "$version does not come after the current version $current"
    ! git rev-parse -q --verify "refs/tags/v$version" >/dev/null || fail "the tag v$version exists already"
    items=$(unreleased_items)
    [ -n "$items" ] || fail "NEWS has no items under 'Unreleased': say what changed for users first"

    sed -i "s/^project(cardtrainer VERSION $current /project(cardtrainer VERSION $version /" "$cmake_file"

    local heading="$version ($date)"
    heading=$heading awk '/^Unreleased$/ && !done { h = ENVIRON["heading"]; print h; getline; gsub(/./, "-", h); print h; done = 1; next }
        { print }' "$news" >"$news.new"
    mv "$news.new" "$news"

    # The AppStream release: NEWS's items as a list, with XML's special characters written out.
    local entry
    entry=$(printf '    <release version="%s" date="%s">\n      <description>\n        <ul>\n' "$version" "$date"
        printf '%s\n' "$items" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/^/          <li>/; s/$/<\/li>/'
        printf '        </ul>\n      </description>\n    </release>')
    entry=$entry awk '{ print } /^ *<releases>$/ && !done { print ENVIRON["entry"]; done = 1 }' "$metainfo" >"$metainfo.new"
    mv "$metainfo.new" "$metainfo"

    # debian/changelog: an entry not yet uploaded (UNRELEASED) takes the new version; after an
    # upload, a new UNRELEASED entry comes on top, to be uploaded by the maintainer.
    if [ -f "$changelog" ]; then
        local stamp
        stamp=$(date -u -R -d "$date 12:00:00")
        if sed -n '1p' "$changelog" | grep -q ') UNRELEASED;'; then
            sed -i "1s/^cardtrainer ([^)]*)/cardtrainer ($version-1)/" "$changelog"
            sed -i "0,/^ -- /s/^\( -- .*>\)  .*/\1  $stamp/" "$changelog"
        else
            local maintainer
            maintainer=$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$changelog" | head -n 1)
            { printf 'cardtrainer (%s-1) UNRELEASED; urgency=medium\n\n  * New upstream release %s (NEWS).\n\n -- %s  %s\n\n' \
                "$version" "$version" "$maintainer" "$stamp"
              cat "$changelog"; } >"$changelog.new"
            mv "$changelog.new" "$changelog"
        fi
    fi

    if ! check; then
        git checkout -q -- .
        fail "the files disagree after the release was written in; nothing is committed, and the files are as they were"
    fi
    git commit -q -a -m "Release $version"
    git tag -a "v$version" -m "cardtrainer $version"
    echo "cardtrainer $version committed and tagged v$version; make dist writes its tarball"
}

case "${1:-check}" in
    check) check ;;
    release)
        [ $# = 2 ] || fail "usage: version.sh release X.Y.Z"
        release "$2"
        ;;
    *) fail "usage: version.sh check|release X.Y.Z" ;;
esac
