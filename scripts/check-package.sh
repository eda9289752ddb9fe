#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it with lintian, Debian's own
# checker. Fails on any error or warning; the info, pedantic and experimental
# notes are shown but pass.
#
#   scripts/check-package.sh              builds build/ruitbord_VERSION_ARCH.deb and checks it
#   scripts/check-package.sh --install    also installs it, checks that the
#                                         desktop opens a game file with it,
#                                         and removes it again (needs root or sudo)
#
# RUITBORD_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

installeren=false
case "${1:-}" in
  "") ;;
  --install) installeren=true ;;
  *) echo "usage: $0 [--install]" >&2; exit 2 ;;
esac
build="${RUITBORD_BUILD_DIR:-build}"

# dpkg-dev: dpkg-shlibdeps works out the libraries the package depends on.
ruitbord_install_missing lintian dpkg-dev
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The package needs only the program and the gzipped pages.
cmake --build "$build" -j"$(nproc)" --target ruitbord ruitbord_gzip
if ! uit=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$uit" >&2
  exit 1
fi

versie=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
pakket="$build/ruitbord_${versie}_$(dpkg --print-architecture).deb"
[ -f "$pakket" ] || { echo "cpack made no $pakket" >&2; exit 1; }
echo "Package: $pakket"

# The newest changelog entry belongs to the version being packaged.
laatste=$(sed -n '1s/^ruitbord (\([^)]*\)).*/\1/p' packaging/changelog)
if [ "$laatste" != "$versie" ]; then
  echo "packaging/changelog starts with version '$laatste', the package is $versie: add an entry" >&2
  exit 1
fi

status=0
uit=$(lintian --fail-on error,warning --pedantic --display-info --display-experimental "$pakket" 2>&1) ||
  status=$?
echo "lintian:"
grep -v "^running with root privileges is not recommended!$" <<<"$uit" || true
if [ "$status" -ne 0 ]; then
  echo "lintian found errors or warnings (exit $status)" >&2
  exit 1
fi
echo "lintian: no errors, no warnings"

$installeren || exit 0

if dpkg-query -W -f='${Status}' ruitbord 2>/dev/null | grep -q "install ok installed"; then
  echo "ruitbord is already installed here; remove it first, this check removes it afterwards" >&2
  exit 1
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
type=application/x-ruitbord-game
weghalen() { DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq ruitbord >/dev/null; }
trap weghalen EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$pakket" >/dev/null

# As a new user would meet it: a home folder of its own, with nothing in it.
thuis=$(mktemp -d)
trap 'weghalen; rm -rf "$thuis"' EXIT
spel="$thuis/Opening game.rb2"
cp tests/records/data/middenspel.rb2 "$spel"
fout=0
vraag() {
  local wat="$1" verwacht="$2"; shift 2
  local gevonden
  gevonden=$(env -i HOME="$thuis" PATH="/usr/local/bin:/usr/bin:/bin:/usr/games" "$@" 2>&1) || true
  if [ "$gevonden" = "$verwacht" ]; then
    echo "  ok   $wat: $gevonden"
  else
    echo "  FAIL $wat: '$gevonden', not '$verwacht'"
    fout=1
  fi
}
echo "installed:"
vraag "xdg-mime query filetype (GNOME, Xfce: gio)" "$type" \
  XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$spel"
if command -v mimetype >/dev/null; then
  vraag "xdg-mime query filetype (other desktops: mimetype)" "$type" xdg-mime query filetype "$spel"
fi
vraag "xdg-mime query default $type" nl.ruitbord.Ruitbord.desktop xdg-mime query default "$type"
vraag "man -w ruitbord" /usr/share/man/man6/ruitbord.6.gz man -w ruitbord
vraag "command -v ruitbord" /usr/games/ruitbord sh -c 'command -v ruitbord'
exit $fout
