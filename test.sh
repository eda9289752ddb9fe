#!/usr/bin/env bash
# Installs what is missing, builds Ruitbord with its tests and runs them all.
#
#   ./test.sh              builds into build/
#   ./test.sh --sanitize   builds into build-sanitize/ with AddressSanitizer and
#                          UndefinedBehaviorSanitizer; the first report fails
#                          the test that made it
#
# RUITBORD_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

build=build
opties=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-sanitize
    opties=(-DRUITBORD_SANITIZE=ON)
    # Also while building: the test lists are read by running the programs.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
build="${RUITBORD_BUILD_DIR:-$build}"

ruitbord_install_missing
ruitbord_build "$build" "${opties[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
