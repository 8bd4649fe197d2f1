#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, only when one is missing.
set -euo pipefail
PKGS=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
      libturbojpeg0-dev nlohmann-json3-dev libx11-dev xvfb xauth xdotool imagemagick
      fonts-dejavu-core fonts-freefont-ttf
      desktop-file-utils appstream dpkg-dev at-spi2-core dbus-daemon dbus-bin
      orca openbox x11-utils qt6-translations-l10n)
if dpkg -s "${PKGS[@]}" >/dev/null 2>&1; then
    exit 0
fi
SUDO=
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${PKGS[@]}"
