#!/usr/bin/env bash
# Installs the Debian packages quonPatch needs to build, run and test.
# Safe to run again: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev clang
  qt6-base-dev libqt6opengl6-dev qt6-svg-dev libgl1-mesa-dev libglu1-mesa-dev
  qt6-l10n-tools qt6-tools-dev
  xvfb xauth fonts-vlgothic
  povray libassimp-dev assimp-utils imagemagick
  libsimdjson-dev
  gzip desktop-file-utils shared-mime-info lintian appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
