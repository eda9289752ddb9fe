#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang and runs them one after
# the other.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]    (default: 600 s for each target)
#
# The seed corpus fuzz/corpus/TARGET is read, never written (a reader checked
# in memory, TARGET_lezen, reads the corpus of TARGET): new inputs go to
# BUILD/corpus/TARGET, the log to BUILD/TARGET.log and a crashing input to
# BUILD/crash-TARGET-*. A crash becomes a regression input by copying it into
# fuzz/corpus/TARGET. BUILD is build-fuzz, or $RUITBORD_FUZZ_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ruitbord_install_missing clang libclang-rt-14-dev

seconden="${1:-600}"
shift || true
doelen=("$@")
[ ${#doelen[@]} -eq 0 ] && doelen=(spelbestand demobestand recent spelbestand_lezen demobestand_lezen koppelregels fen pgn uci cecp)
build="${RUITBORD_FUZZ_BUILD:-build-fuzz}"
# The checks write game files, which are synced to disk; in memory that
# costs nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUITBORD_FUZZ=ON -DRUITBORD_TESTS=OFF -DRUITBORD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${doelen[@]/#/fuzz_}"

for doel in "${doelen[@]}"; do
  lengte=4096
  # Room for more than 1000 demo entries.
  [ "${doel%_lezen}" = demobestand ] && lengte=16384
  # Room for a line past the engine line limit of 8 KiB.
  case "$doel" in uci | cecp) lengte=9000 ;; esac
  zaad="fuzz/corpus/${doel%_lezen}"
  mkdir -p "$build/corpus/$doel"
  echo "fuzz_$doel: $seconden s, log in $build/$doel.log"
  "$build/fuzz/fuzz_$doel" -max_total_time="$seconden" -rss_limit_mb=2048 -max_len="$lengte" \
    -print_final_stats=1 -artifact_prefix="$build/crash-$doel-" \
    "$build/corpus/$doel" "$zaad" >"$build/$doel.log" 2>&1 || {
    echo "fuzz_$doel stopped on a finding; see $build/$doel.log" >&2
    exit 1
  }
  grep -E "^stat::number_of_executed_units|^Done" "$build/$doel.log" || true
done
