#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# chroot-build.sh, which runs as root, given folders and numbers that would have it overwrite,
# follow or run what it should not. mmdebstrap is a stub that runs the hooks on a folder of its own
# and plays the build in place of the commands run inside the chroot, so each run takes moments.
#   chroot_build_check.sh SCRIPT
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The stub: the hooks run with the root folder as $1; a hook that enters the chroot is left out,
# except the build, which writes the packages, the log and the status, and a link to a file
# outside, as a build user could.
mkdir -p "$work/bin" "$work/victim"
cat >"$work/bin/mmdebstrap" <<'STUB'
#!/usr/bin/env bash
set -eu
root=$(mktemp -d)
mkdir -p "$root/etc"
for arg in "$@"; do
    case "$arg" in
        --setup-hook=* | --customize-hook=*) hook=${arg#*=} ;;
        *) continue ;;
    esac
    echo "$hook" >>"$CT_STUB_LOG"
    case "$hook" in
        *dpkg-buildpackage*)
            echo "100% tests passed, 0 tests failed out of 3" >"$root/build/build.log"
            echo "$CT_STUB_STATUS" >"$root/build/status"
            for name in cardtrainer_1.0.0-1_amd64.deb cardtrainer-dbgsym_1.0.0-1_amd64.deb cardtrainer_1.0.0-1_amd64.buildinfo cardtrainer_1.0.0-1_amd64.changes; do
                echo "$name" >"$root/build/$name"
            done
            ln -s "$CT_STUB_VICTIM/secret" "$root/build/planted.deb"
            if [ -n "${CT_STUB_PLANT:-}" ]; then
                ln -s "$CT_STUB_VICTIM/secret" "$CT_STUB_PLANT/cardtrainer_1.0.0-1_amd64.deb"
            fi
            ;;
        chroot*) ;;
        *) sh -c "$hook" hook "$root" ;;
    esac
done
rm -rf "$root"
STUB
chmod +x "$work/bin/mmdebstrap"
echo secret >"$work/victim/secret"
export PATH="$work/bin:$PATH" CT_STUB_LOG="$work/hooks.log" CT_STUB_VICTIM="$work/victim" CT_STUB_STATUS=0

# A source package as make source leaves it.
make_dist() { # folder
    mkdir -p "$1"
    echo orig >"$1/cardtrainer_1.0.0.orig.tar.gz"
    echo debian >"$1/cardtrainer_1.0.0-1.debian.tar.xz"
    echo changes >"$1/cardtrainer_1.0.0-1_source.changes"
    echo buildinfo >"$1/cardtrainer_1.0.0-1_source.buildinfo"
    cat >"$1/cardtrainer_1.0.0-1.dsc" <<DSC
Format: 3.0 (quilt)
Source: cardtrainer
Version: 1.0.0-1
Checksums-Sha256:
 $(printf '%064d' 0) 5 cardtrainer_1.0.0.orig.tar.gz
Files:
 $(printf '%032d' 0) 5 cardtrainer_1.0.0.orig.tar.gz
 $(printf '%032d' 0) 7 cardtrainer_1.0.0-1.debian.tar.xz
DSC
}

# Runs the script in a folder of its own; status and output in $status and $work/run.log.
run() { # case name, then the script's arguments
    local name=$1
    shift
    mkdir -p "$work/cwd-$name"
    (cd "$work/cwd-$name" && bash "$script" "$@") >"$work/run.log" 2>&1
    status=$?
    if [ -n "$(ls -A "$work/cwd-$name")" ]; then
        fail "$name: files were left in the current folder: $(ls -A "$work/cwd-$name")"
    fi
}
refused() { # case name, then the script's arguments
    local name=$1
    : >"$CT_STUB_LOG"
    run "$@"
    if [ "$status" != 2 ]; then
        fail "$name: status $status, not 2 for a refusal: $(cat "$work/run.log")"
    elif [ -s "$CT_STUB_LOG" ]; then
        fail "$name: refused only after mmdebstrap ran"
    fi
    [ "$(cat "$work/victim/secret")" = secret ] || fail "$name: a file outside was written"
}
built() { # case name, OUT_DIR, expected owner uid, then the script's arguments
    local name=$1 out=$2 uid=$3
    shift 3
    run "$name" "$@"
    if [ "$status" != 0 ]; then
        fail "$name: status $status: $(cat "$work/run.log")"
        return
    fi
    for f in cardtrainer_1.0.0-1_amd64.deb cardtrainer-dbgsym_1.0.0-1_amd64.deb cardtrainer_1.0.0-1_amd64.buildinfo \
        cardtrainer_1.0.0-1_amd64.changes build.log; do
        if [ ! -f "$out/$f" ] || [ -L "$out/$f" ]; then
            fail "$name: $out/$f is not a regular file"
        elif [ "$(stat -c %u "$out/$f")" != "$uid" ]; then
            fail "$name: $out/$f belongs to uid $(stat -c %u "$out/$f"), not $uid"
        fi
    done
    [ ! -e "$out/planted.deb" ] && [ ! -L "$out/planted.deb" ] || fail "$name: the build user's link came out of the chroot"
    [ ! -e "$out/status" ] || fail "$name: the status file came out"
    [ "$(cat "$work/victim/secret")" = secret ] || fail "$name: a file outside was written"
}

make_dist "$work/dist"
me=$(id -u)

# The folder for the packages must be new or empty, and not a link.
mkdir -p "$work/planted"
ln -s ../victim "$work/planted/tree"
refused planted-link "$work/dist" "$work/planted"
[ -L "$work/planted/tree" ] || fail "planted-link: the link in OUT_DIR was removed"
mkdir "$work/empty-target"
ln -s "$work/empty-target" "$work/out-link"
refused out-is-link "$work/dist" "$work/out-link"
[ -z "$(ls -A "$work/empty-target")" ] || fail "out-is-link: the build was written through the link"
mkdir -p "$work/earlier"
echo mine >"$work/earlier/cardtrainer_0.9-1_amd64.deb"
echo mine >"$work/earlier/build.log"
refused out-not-empty "$work/dist" "$work/earlier"
[ "$(cat "$work/earlier/cardtrainer_0.9-1_amd64.deb" "$work/earlier/build.log")" = "mine
mine" ] || fail "out-not-empty: the caller's files were changed"
refused out-is-dist "$work/dist" "$work/dist"
[ -f "$work/dist/cardtrainer_1.0.0-1_source.changes" ] && [ -f "$work/dist/cardtrainer_1.0.0-1_source.buildinfo" ] ||
    fail "out-is-dist: the source package's files were removed"
echo file >"$work/a-file"
refused out-is-file "$work/dist" "$work/a-file"
refused out-parent-missing "$work/dist" "$work/no/such/out"

# The job count is a number, never a piece of a command.
for jobs in "2' ; touch $work/injected ; '" "0" "-1" "4x" "1 2" "99999"; do
    refused "jobs-'$jobs'" "$work/dist" "$work/out-jobs" "$jobs"
    [ ! -e "$work/injected" ] || fail "JOBS '$jobs' ran a command"
    [ ! -e "$work/out-jobs" ] || fail "JOBS '$jobs': OUT_DIR was made before the refusal"
done

# What is read from DIST_DIR is the .dsc and the regular files it names.
make_dist "$work/dist-link"
rm "$work/dist-link/cardtrainer_1.0.0.orig.tar.gz"
ln -s "$work/victim/secret" "$work/dist-link/cardtrainer_1.0.0.orig.tar.gz"
refused dist-linked-tarball "$work/dist-link" "$work/out-dl"
make_dist "$work/dist-name"
sed -i 's/ 7 cardtrainer_1.0.0-1.debian.tar.xz/ 7 ..\/victim\/secret/' "$work/dist-name/cardtrainer_1.0.0-1.dsc"
refused dist-names-a-path "$work/dist-name" "$work/out-dn"
make_dist "$work/dist-two"
cp "$work/dist-two/cardtrainer_1.0.0-1.dsc" "$work/dist-two/cardtrainer_1.0.1-1.dsc"
refused two-dsc "$work/dist-two" "$work/out-two"
refused no-dist "$work/no-such-dist" "$work/out-nd"
refused too-many-arguments "$work/dist" "$work/out-many" 2 extra

# Spaces in both folders; the build's packages land in OUT_DIR and nowhere else.
make_dist "$work/dist with space"
built spaces "$work/out with space" "$me" "$work/dist with space" "$work/out with space" 3
grep -q 'parallel=$CT_JOBS' "$CT_STUB_LOG" || fail "the build's hook does not take the job count from the environment"
mkdir "$work/empty"
built empty-out "$work/empty" "$me" "$work/dist" "$work/empty"
# A link put into OUT_DIR while the build runs is replaced, not written through.
CT_STUB_PLANT="$work/out-planted" built planted-during-build "$work/out-planted" "$me" "$work/dist" "$work/out-planted"

# A failed build still brings its log, and says so.
CT_STUB_STATUS=2 run failed-build "$work/dist" "$work/out-failed"
[ "$status" = 1 ] || fail "failed-build: status $status, not 1"
[ -f "$work/out-failed/build.log" ] || fail "failed-build: no build.log"

# Under root, the packages belong to the sudo caller, else to the owner of the folder they are in.
if [ "$me" = 0 ]; then
    SUDO_UID=4242 SUDO_GID=4242 built sudo-caller "$work/out-sudo" 4242 "$work/dist" "$work/out-sudo"
    [ "$(stat -c %u "$work/out-sudo")" = 4242 ] || fail "sudo-caller: OUT_DIR belongs to uid $(stat -c %u "$work/out-sudo")"
    mkdir "$work/users"
    chown 4343:4343 "$work/users"
    env -u SUDO_UID -u SUDO_GID bash -c "$(declare -f run built fail); $(declare -p work script); failed=0
        built folder-owner '$work/users/out' 4343 '$work/dist' '$work/users/out'; exit \$failed" || failed=1
    SUDO_UID="1; touch $work/injected" SUDO_GID=0 refused sudo-uid-not-a-number "$work/dist" "$work/out-su"
else
    echo "the ownership cases need root; skipped"
fi

[ $failed = 0 ] && echo "ok: every case refused or handled"
exit $failed
