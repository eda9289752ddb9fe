#!/usr/bin/env bash
# Start-up benchmark. Under Xvfb, measures over RUNS runs (at least 11; the
# median counts) the time from process start to the splash's first paint
# ("splash") and to the main window ready for a click ("ready"), and the same
# for a bare Qt main window built the same way; then the resident memory with
# the main window up. The programs report the times themselves when
# RUITBORD_STARTUP_PROBE holds the start time in nanoseconds since the epoch.
#
#   bench/startup.sh [build folder] [runs]     (default: build, 15)
#
# Targets: splash within 1.2 x bare, ready within the design floor + 40 ms,
# resident memory with the window up at most 42 MB.
# Exits 1 when a target is missed, 2 when it could not measure.
set -euo pipefail
cd "$(dirname "$0")/.."

bouw="${1:-build}"
runs="${2:-15}"
[ "$runs" -lt 11 ] && runs=11

if [ -z "${RUITBORD_BENCH_IN_XVFB:-}" ]; then
  source scripts/setup.sh
  ruitbord_install_missing xvfb xauth x11-utils  # xvfb-run needs xauth
  # Always built: a folder's older binaries would be measured otherwise.
  cmake -S . -B "$bouw" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$bouw" -j2 --target ruitbord startup_bare >/dev/null
  export RUITBORD_BENCH_IN_XVFB=1
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$bouw" "$runs"
fi

programma="$bouw/ruitbord"
kaal="$bouw/bench/startup/startup_bare"
uit="$(mktemp)"
trap 'rm -f "$uit"' EXIT

# One run: starts a program with the probe and waits until it ends (it ends
# by itself once it has said "ready"; 20 s at most); prints what it said.
# Waiting on the process, not polling its output, keeps the measuring off
# the two processors while the program starts.
meet() {
  : >"$uit"
  RUITBORD_STARTUP_PROBE="$(date +%s%N)" timeout 20 "$@" >"$uit" 2>/dev/null || true
  sleep 0.3  # let the display server settle before the next run
  cat "$uit"
}

mediaan() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The bare program, the bare program doing only what Ruitbord's start must
# do (a grey window of the splash's size, 100 ticks of 1 ms that repaint it,
# then a window the size of the screen: the floor of that design) and
# Ruitbord take turns, so that a busy moment of the machine
# weighs on all three. One warm-up round first.
kaal_reeks="" ontwerp_reeks="" splash_reeks="" klaar_reeks=""
meet "$kaal" >/dev/null
meet "$programma" >/dev/null
for i in $(seq 1 "$runs"); do
  kaal_reeks+="$(meet "$kaal" | awk '$1 == "ready" { print $2 }')"$'\n'
  ontwerp_reeks+="$(meet "$kaal" --design | awk '$1 == "ready" { print $2 }')"$'\n'
  regels="$(meet "$programma")"
  splash_reeks+="$(awk '$1 == "splash" { print $2 }' <<<"$regels")"$'\n'
  klaar_reeks+="$(awk '$1 == "ready" { print $2 }' <<<"$regels")"$'\n'
done

# Memory: the program without the probe, once its main window is mapped.
geheugen() {
  local pid n
  "$programma" >/dev/null 2>&1 &
  pid=$!
  for n in $(seq 1 200); do
    xwininfo -root -tree 2>/dev/null | grep -qF "\"Ruitbord '98 - [" && break
    sleep 0.05
  done
  sleep 1
  local rss hwm
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$rss $hwm"
}

kaal_ms=$(grep -v '^$' <<<"$kaal_reeks" | mediaan) || { echo "startup: the bare program reported nothing" >&2; exit 2; }
ontwerp_ms=$(grep -v '^$' <<<"$ontwerp_reeks" | mediaan) || { echo "startup: the bare program with --design reported nothing" >&2; exit 2; }
splash_ms=$(grep -v '^$' <<<"$splash_reeks" | mediaan) || { echo "startup: no splash time reported" >&2; exit 2; }
klaar_ms=$(grep -v '^$' <<<"$klaar_reeks" | mediaan) || { echo "startup: no ready time reported" >&2; exit 2; }
read -r rss_kb hwm_kb < <(geheugen)

reken() { awk "BEGIN { printf \"%.1f\", $1 }"; }
waar() { awk "BEGIN { exit !($1) }"; }

echo "runs: $runs (median), Xvfb 1600x1200x24"
echo "bare Qt main window   $(reken "$kaal_ms") ms"
echo "splash shown          $(reken "$splash_ms") ms   target <= $(reken "$kaal_ms * 1.2") ms (1.2 x bare)"
echo "main window ready     $(reken "$klaar_ms") ms   target <= $(reken "$ontwerp_ms + 40") ms (design floor + 40)"
echo "  design floor        $(reken "$ontwerp_ms") ms   (bare + $(reken "$ontwerp_ms - $kaal_ms") ms: an empty splash, 100 ticks of 1 ms, then an empty screen-sized window)"
echo "memory, window up     VmRSS $(reken "$rss_kb / 1024") MB, VmHWM $(reken "$hwm_kb / 1024") MB   target RSS <= 42 MB"

gemist=0
waar "$splash_ms <= $kaal_ms * 1.2" || { echo "MISSED: splash"; gemist=1; }
waar "$klaar_ms <= $ontwerp_ms + 40" || { echo "MISSED: ready"; gemist=1; }
waar "$rss_kb <= 42 * 1024" || { echo "MISSED: memory"; gemist=1; }
[ "$gemist" = 0 ] && echo "all targets met"
exit "$gemist"
