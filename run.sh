#!/usr/bin/env bash
# Installs what is missing, builds Ruitbord and starts it.
set -euo pipefail
# A game file named relative to where run.sh was started from.
hier="$PWD"
cd "$(dirname "$0")"
source scripts/setup.sh
ruitbord_install_missing
ruitbord_build_program build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "ruitbord: no display found (DISPLAY is not set); start it from a desktop session." >&2
  exit 1
fi
ruitbord="$PWD/build/ruitbord"
cd "$hier"
exec "$ruitbord" "$@"
