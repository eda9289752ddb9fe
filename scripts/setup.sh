#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Sourced by run.sh and test.sh.
ruitbord_packages=(cmake make g++ qt6-base-dev qt6-serialport-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
# The translations: qt6-tools-dev gives CMake's find_package(Qt6
# LinguistTools), qt6-l10n-tools gives lrelease (and lupdate), which compile
# translations/*.ts into the program. qt6-translations-l10n holds Qt's own
# words (the buttons of its standard dialogs) in the user's language.
ruitbord_packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The desktop's own tools, which check the menu entry and the file type of
# game files.
ruitbord_packages+=(desktop-file-utils shared-mime-info libxml2-utils libglib2.0-bin xdg-utils)
# A real X server with a window manager, for the screen tests; a serial
# cable's two ends, for the link tests.
ruitbord_packages+=(xvfb xauth openbox socat)
# The reference engine: the chess layer's move generator is checked against
# Stockfish's perft, and the perft benchmark measures against it.
ruitbord_packages+=(stockfish)
# A small engine of the other protocol, CECP ("xboard"): the engine
# driver's tests find, start and play Fairy-Max beside Stockfish.
ruitbord_packages+=(fairymax)

ruitbord_install_missing() {
  local missing=()
  local p
  for p in "${ruitbord_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

ruitbord_build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
  cmake --build "$dir" -j"$(nproc)" || return 1
}

# The program alone, with its demo game: what run.sh needs, without the
# tests and benchmarks.
ruitbord_build_program() {
  local dir="$1"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || return 1
  cmake --build "$dir" -j"$(nproc)" --target ruitbord || return 1
}
