#!/usr/bin/env bash
# Builds the game for arm64 Linux (the phones' CPU) with Debian's cross compilers and runs
# every unit test and every play under qemu-aarch64. Installs what it needs first (the
# cross compilers, the emulator and the arm64 development packages beside the amd64 ones);
# NL_ARM64_NO_INSTALL=1 skips that. Builds in build-arm64, without benchmarks or debug info.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}

start=$SECONDS
if [ "${NL_ARM64_NO_INSTALL:-0}" != 1 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
  fi
  $SUDO apt-get update -qq
  if ! apt-cache show libc6:arm64 >/dev/null 2>&1; then
    echo "arm64.sh: apt offers no arm64 packages; let the apt sources serve arm64" \
         "(an 'Architectures:' line in /etc/apt/sources.list.d/*.sources must name it)" >&2
    exit 1
  fi
  # The arm64 libraries the game links and loads (GL and Mesa for the window tests), plus
  # the architecture-independent headers and fonts that scripts/setup.sh installs.
  $SUDO apt-get install -y -qq --no-install-recommends \
    g++-aarch64-linux-gnu qemu-user cmake make pkg-config xvfb xauth \
    nlohmann-json3-dev libglm-dev fonts-dejavu-core fonts-droid-fallback \
    libsdl2-dev:arm64 libfreetype-dev:arm64 libfontconfig-dev:arm64 librecast-dev:arm64 \
    libgtest-dev:arm64 libgmock-dev:arm64 libstb-dev:arm64 libgles-dev:arm64 libegl-dev:arm64 \
    libgl1-mesa-dri:arm64 >/dev/null
  echo "arm64.sh: packages installed in $((SECONDS - start)) s"
fi

# -O2 as the native build, no -g: the cross build and its tests stay quick on 2 cores.
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DNL_BUILD_BENCH=OFF >/dev/null
built=$SECONDS
cmake --build build-arm64 -j "$JOBS"
echo "arm64.sh: built in $((SECONDS - built)) s"
cd build-arm64 && ctest --output-on-failure -j "$JOBS"
