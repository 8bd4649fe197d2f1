#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package in a fresh Debian 12 chroot that holds the build-essential set and
# the package's Build-Depends and nothing else, as an unprivileged user, the way Debian's build
# daemons build it: the tests that run there must get by with what debian/control asks for.
#   chroot-build.sh DIST_DIR OUT_DIR [JOBS]
# DIST_DIR holds the .dsc and its tarballs (make source); the packages and build.log land in
# OUT_DIR. Needs mmdebstrap and a Debian mirror (MIRROR, deb.debian.org by default); run as root,
# or where mmdebstrap can use user namespaces.
set -euo pipefail
dist=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
jobs=${3:-4}
mirror=${MIRROR:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}
dsc=$(ls "$dist"/cardtrainer_*.dsc)
command -v mmdebstrap >/dev/null || { echo "chroot-build: mmdebstrap is not installed (apt-get install mmdebstrap)" >&2; exit 1; }
rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes "$out"/build.log

# The build user's home is the build folder; its uid is not root's, so that a test that would pass
# only as root fails here as it would on a build daemon, and the build has no network (a network
# namespace of its own with nothing but a loopback that is down), as there. The build's status is
# kept in the tree copied out, so that a failed build still brings its log.
mmdebstrap --variant=buildd \
    --setup-hook='mkdir -p "$1/build"' \
    --customize-hook='echo "builder:x:1000:1000::/build:/bin/sh" >>"$1/etc/passwd"' \
    --customize-hook='echo "builder:x:1000:" >>"$1/etc/group"' \
    --customize-hook="copy-in $dsc $(ls -d "$dist"/cardtrainer_*.orig.tar.* "$dist"/cardtrainer_*.debian.tar.* | tr '\n' ' ')/build" \
    --customize-hook='chroot "$1" chown -R builder:builder /build' \
    --customize-hook='chroot "$1" runuser -u builder -- sh -c "cd /build && dpkg-source -x *.dsc src"' \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends /build/src' \
    --customize-hook="chroot \"\$1\" unshare --net runuser -u builder -- sh -c 'cd /build/src; env -i PATH=/usr/bin:/bin HOME=/build LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc -b >/build/build.log 2>&1; echo \$? >/build/status'" \
    --customize-hook='rm -rf "$1/build/src"' \
    --customize-hook="sync-out /build $out/tree" \
    bookworm /dev/null "deb $mirror bookworm main" "deb $mirror bookworm-updates main" "deb $security bookworm-security main"
mv "$out"/tree/build.log "$out"/
mv "$out"/tree/*.deb "$out"/tree/*.buildinfo "$out"/tree/*.changes "$out"/ 2>/dev/null || true
status=$(cat "$out/tree/status")
rm -rf "$out/tree"
if [ "$status" != 0 ]; then
    tail -n 60 "$out/build.log"
    echo "chroot-build: dpkg-buildpackage failed with status $status; the whole log is $out/build.log" >&2
    exit 1
fi
grep -E 'tests passed|tests failed out of' "$out/build.log" || true
ls "$out"/*.deb
