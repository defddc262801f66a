#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with. Safe to run again.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  cmake g++ make pkg-config xvfb xauth \
  libgl1-mesa-dri libgles-dev libegl-dev libsdl2-dev libfreetype-dev libfontconfig-dev \
  libbullet-dev librecast-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libstb-dev libglm-dev libopenal-dev fonts-dejavu-core fonts-droid-fallback \
  clang libclang-rt-14-dev llvm >/dev/null
