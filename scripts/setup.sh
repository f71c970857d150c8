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
  libsimdjson-dev zlib1g-dev libisal-dev lib3mf-dev
  admesh nodejs
  gzip desktop-file-utils shared-mime-info lintian appstream appstream-compose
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

# The glTF validator of the peer tests, from the npm registry where it can
# be reached, into the build folder (never committed). Without it those
# tests are skipped.
PEERS_DIR="${QUON_PEERS_DIR:-$(dirname "$0")/../build/peers}"
if command -v npm >/dev/null && [ ! -d "$PEERS_DIR/node_modules/gltf-validator" ]; then
  mkdir -p "$PEERS_DIR"
  npm install --silent --no-audit --no-fund --prefix "$PEERS_DIR" gltf-validator >/dev/null 2>&1 ||
    echo "gltf-validator could not be installed from npm; its peer tests will be skipped"
fi
