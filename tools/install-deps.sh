#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run. Safe to run again: it
# only asks apt for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core python3-fonttools
)
if [ "${1:-}" = "--display" ]; then packages+=(xvfb); fi
# The fuzz targets (tools/robustness.sh) are built with clang and its libFuzzer.
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang-14 libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
