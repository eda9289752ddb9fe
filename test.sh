#!/usr/bin/env bash
# Installs what is missing, builds Ruitbord with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ruitbord_install_missing
ruitbord_build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
