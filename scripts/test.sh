#!/usr/bin/env bash
# Builds everything and runs every test (engine units, behaviours, headless plays, image smoke tests).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
cd build && ctest --output-on-failure -j "$JOBS"
