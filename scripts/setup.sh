#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one set-up needs, only when one of them is missing.
#   setup.sh run      building and running the program (make run)
#   setup.sh test     that, and the tests, the sanitizer and fuzzer builds, the benchmarks (make test)
#   setup.sh package  dpkg-dev and debian/control's Build-Depends (make package)
#   setup.sh source   what makes a source package: dpkg-dev and debhelper (make source)
#   setup.sh chroot   that, and mmdebstrap (make chroot-build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The run set brings the words' voices too; the sound server is the desktop's own.
RUN=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-dejavu-core fonts-freefont-ttf
     libspeechd-dev libpulse-dev pkgconf
     speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
TEST=(clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev libbenchmark-dev
      libturbojpeg0-dev nlohmann-json3-dev libx11-dev libxtst-dev libxdamage-dev xvfb xauth xdotool imagemagick help2man locales
      desktop-file-utils appstream dpkg-dev at-spi2-core dbus-daemon dbus-bin
      orca openbox x11-utils qt6-translations-l10n weston qt6-wayland pulseaudio pulseaudio-utils)
SOURCE=(dpkg-dev debhelper)
CHROOT=(mmdebstrap)
# The package build's own list is debian/control's Build-Depends, which apt reads from the tree.
BUILD_DEP=no
case "${1:-test}" in
    run) PKGS=("${RUN[@]}") ;;
    test) PKGS=("${RUN[@]}" "${TEST[@]}") ;;
    package) PKGS=(dpkg-dev) BUILD_DEP=yes ;;
    source) PKGS=("${SOURCE[@]}") ;;
    chroot) PKGS=("${SOURCE[@]}" "${CHROOT[@]}") ;;
    *) echo "usage: setup.sh run|test|package|source|chroot" >&2; exit 2 ;;
esac
if dpkg -s "${PKGS[@]}" >/dev/null 2>&1 && { [ $BUILD_DEP = no ] || (cd "$top" && dpkg-checkbuilddeps) >/dev/null 2>&1; }; then
    exit 0
fi
SUDO=
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${PKGS[@]}"
if [ $BUILD_DEP = yes ]; then
    $SUDO apt-get build-dep -y -q --no-install-recommends "$top"
fi
