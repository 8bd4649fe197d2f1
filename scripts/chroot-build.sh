#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package in a fresh Debian 12 chroot that holds the build-essential set and
# the package's Build-Depends and nothing else, as an unprivileged user, the way Debian's build
# daemons build it: the tests that run there must get by with what debian/control asks for.
#   chroot-build.sh DIST_DIR OUT_DIR [JOBS]
# DIST_DIR holds the .dsc and the files it names (make source); the packages and build.log land
# in OUT_DIR, which must not exist yet or be an empty folder, and belong to the caller (SUDO_UID
# under sudo, else the owner of OUT_DIR or of the folder it is made in). Needs mmdebstrap and a
# Debian mirror (MIRROR, deb.debian.org by default); run as root, or where mmdebstrap can use user
# namespaces.
#
# It runs as root, so nothing it is given is trusted: every path stays one quoted word, JOBS is a
# number, only regular files are read from DIST_DIR and taken out of the chroot, and what comes out
# is made ready in a folder of root's own before it is moved into OUT_DIR.
set -euo pipefail
fail() {
    echo "chroot-build: $*" >&2
    exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || fail "usage: chroot-build.sh DIST_DIR OUT_DIR [JOBS]"
jobs=${3:-4}
[[ $jobs =~ ^[1-9][0-9]{0,3}$ ]] || fail "JOBS must be a whole number from 1 to 9999, not '$jobs'"
[ -d "$1" ] || fail "DIST_DIR '$1' is not a folder"
dist=$(realpath -- "$1")
mirror=${MIRROR:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}

# OUT_DIR: made here, or an empty folder that is not a link, so that nothing of the caller's is
# overwritten or removed and no link in it leads the copy elsewhere.
if [ -L "$2" ]; then
    fail "OUT_DIR '$2' is a symbolic link; give a new or an empty folder"
elif [ -e "$2" ]; then
    [ -d "$2" ] || fail "OUT_DIR '$2' is not a folder"
    [ -z "$(ls -A -- "$2")" ] || fail "OUT_DIR '$2' is not empty; give a new or an empty folder"
    owner_of=$2
    made=no
else
    parent=$(dirname -- "$2")
    [ -d "$parent" ] || fail "the folder '$parent' that would hold OUT_DIR does not exist"
    owner_of=$parent
    made=yes
fi

# Whoever called the script owns what it hands out: the sudo caller, else the folder's owner.
if [ "$(id -u)" != 0 ]; then
    owner=$(id -u):$(id -g)
elif [ -n "${SUDO_UID:-}" ]; then
    [[ $SUDO_UID =~ ^[0-9]+$ && ${SUDO_GID:-} =~ ^[0-9]+$ ]] || fail "SUDO_UID and SUDO_GID are not numbers"
    owner=$SUDO_UID:$SUDO_GID
else
    owner=$(stat -c %u:%g -- "$owner_of")
fi

# The source package: the .dsc and the files it names, each a regular file of a plain name.
shopt -s nullglob
dscs=("$dist"/cardtrainer_*.dsc)
[ ${#dscs[@]} = 1 ] || fail "DIST_DIR '$dist' holds ${#dscs[@]} cardtrainer .dsc files, not one"
names=("$(basename -- "${dscs[0]}")")
while read -r name; do
    names+=("$name")
done < <(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]\+ \(.*\)$/\1/p' "${dscs[0]}")
[ ${#names[@]} -ge 2 ] || fail "${dscs[0]} names no files"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is not installed (apt-get install mmdebstrap)"

# From here on OUT_DIR is the current folder, checked empty once more from inside, so that the
# folder written to stays the one checked even if its path is changed to lead elsewhere.
[ $made = no ] || mkdir -- "$2"
cd -- "$2"
[ -z "$(ls -A)" ] || fail "OUT_DIR '$2' changed while it was checked"
[ $made = no ] || chown -- "$owner" .
out=$(pwd -P)

stage=$(mktemp -d)
trap 'rm -rf -- "$stage"' EXIT
mkdir -- "$stage/in" "$stage/out"
for name in "${names[@]}"; do
    [[ $name =~ ^[A-Za-z0-9][A-Za-z0-9.+~_-]*$ ]] || fail "the .dsc names a file '$name' that is not a plain file name"
    [ -f "$dist/$name" ] && [ ! -L "$dist/$name" ] || fail "'$dist/$name' is not a regular file"
    cp -- "$dist/$name" "$stage/in/"
done

# The hooks read the folders and the job count from the environment, so no value is ever part of
# a command line that a shell reads again. The build user's home is the build folder; its uid is
# not root's, so that a test that would pass only as root fails here as it would on a build
# daemon, and the build has no network (a network namespace of its own with nothing but a loopback
# that is down), as there. The build's status is kept beside its log, so that a failed build
# still brings its log. Only regular files come out of the chroot, where the build user could
# have left links.
export CT_IN=$stage/in CT_OUT=$stage/out CT_JOBS=$jobs
mmdebstrap --variant=buildd \
    --setup-hook='mkdir -p "$1/build"' \
    --customize-hook='echo "builder:x:1000:1000::/build:/bin/sh" >>"$1/etc/passwd"' \
    --customize-hook='echo "builder:x:1000:" >>"$1/etc/group"' \
    --customize-hook='cp -- "$CT_IN"/* "$1/build/"' \
    --customize-hook='chroot "$1" chown -R builder:builder /build' \
    --customize-hook='chroot "$1" runuser -u builder -- sh -c "cd /build && dpkg-source -x *.dsc src"' \
    --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends /build/src' \
    --customize-hook='chroot "$1" unshare --net runuser -u builder -- env -i PATH=/usr/bin:/bin HOME=/build LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=$CT_JOBS" sh -c "cd /build/src; dpkg-buildpackage -us -uc -b >/build/build.log 2>&1; echo \$? >/build/status"' \
    --customize-hook='for f in "$1"/build/*.deb "$1"/build/*.buildinfo "$1"/build/*.changes "$1"/build/build.log "$1"/build/status; do if [ -f "$f" ] && [ ! -L "$f" ]; then cp -P -- "$f" "$CT_OUT/"; fi; done' \
    bookworm /dev/null "deb $mirror bookworm main" "deb $mirror bookworm-updates main" "deb $security bookworm-security main"

# What came out, checked again in root's own folder, owned by the caller, then moved in.
results=()
for f in "$stage"/out/*; do
    if [ -f "$f" ] && [ ! -L "$f" ] && [ "$(basename -- "$f")" != status ]; then
        chown -- "$owner" "$f"
        chmod 0644 -- "$f"
        results+=("$f")
    fi
done
[ -f "$stage/out/status" ] && [ ! -L "$stage/out/status" ] || fail "the build left no status; see what mmdebstrap printed above"
status=$(head -c 16 -- "$stage/out/status" | tr -dc '0-9')
for f in "${results[@]}"; do
    mv -fT -- "$f" "./$(basename -- "$f")"
done
if [ "$status" != 0 ]; then
    [ -f build.log ] && tail -n 60 -- build.log
    echo "chroot-build: dpkg-buildpackage failed with status $status; the whole log is $out/build.log" >&2
    exit 1
fi
grep -E 'tests passed|tests failed out of' -- build.log || true
for f in ./*.deb; do echo "$out/${f#./}"; done
