#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game and its tests need, when missing;
# given package names, those instead.
set -eu
default_packages=(
  g++ cmake make pkg-config
  libwxgtk3.2-dev nlohmann-json3-dev libspeechd-dev libglib2.0-dev libbrlapi-dev
  speech-dispatcher
  libcanberra-dev libcanberra0 libcanberra-pulse sox pulseaudio pulseaudio-utils
  googletest libgtest-dev
  xvfb xauth openbox x11-utils xdotool
  dbus dbus-daemon at-spi2-core orca brltty
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  dpkg-dev debhelper lintian ccache ninja-build
  gettext python3 wx3.2-i18n
)
if [ $# -gt 0 ]; then packages=("$@"); else packages=("${default_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
