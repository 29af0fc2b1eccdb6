#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; only what is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev libpng-dev zlib1g-dev libjpeg-dev libstb-dev
  libboost-dev libbox2d-dev liblua5.3-dev libtinyxml-dev libcurl4-openssl-dev libssl-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
