#!/usr/bin/env bash
# Checks the files that tie Ruitbord into the desktop with the desktop's own
# tools. Exit status 77 (skipped) when a tool is missing.
#
#   desktop_files.sh entry FILE.desktop      desktop-file-validate finds nothing
#   desktop_files.sh metainfo FILE.xml       appstreamcli finds nothing
#   desktop_files.sh mime FILE.xml           the file-type package builds a
#                                            database without complaint, and
#                                            *.rb2 is a "Ruitbord game" in it
#   desktop_files.sh association FILE.desktop MIME.xml PROGRAM GAME.rb2
#       with both files installed into an empty data folder, the desktop takes
#       a game file for a Ruitbord game and Ruitbord's entry opens it
#   desktop_files.sh pgn FILE.desktop PROGRAM
#       with the entry and the desktop's own file types (shared-mime-info)
#       installed into an empty data folder, the desktop takes a .pgn file
#       for a PGN chess game and Ruitbord's entry opens it
set -uo pipefail

type=application/x-ruitbord-game

nodig() {
  local t
  for t in "$@"; do
    command -v "$t" >/dev/null || { echo "$t is not installed: skipped"; exit 77; }
  done
}

fout() { echo "FAIL: $*" >&2; exit 1; }

# Runs a validator; any word from it, even a hint, fails the check.
stil() {
  local uit
  uit=$("$@" 2>&1)
  local rc=$?
  if [ $rc -ne 0 ] || [ -n "$uit" ]; then
    fout "$* said (exit $rc):"$'\n'"$uit"
  fi
}

# An empty set of XDG folders under $1, with nothing of the machine's own.
xdg_leeg() {
  mkdir -p "$1"/{share/mime/packages,share/applications,home,config,etc,bin}
  export XDG_DATA_DIRS="$1/share" XDG_DATA_HOME="$1/home"
  export XDG_CONFIG_HOME="$1/config" XDG_CONFIG_DIRS="$1/etc"
}

# The file-type database of $1/share/mime from the packages in it; any
# complaint of update-mime-database fails the check (it exits 0 on errors).
mime_database() {
  stil update-mime-database "$1/share/mime"
}

# A desktop under $tmp that knows the menu entry $1, the file types of the
# package $2 (installed as $3) and the program $4, as the desktop finds
# them: the entry's file name is left in $entry.
bureau() {
  xdg_leeg "$tmp"
  cp "$1" "$tmp/share/applications/"
  cp "$2" "$tmp/share/mime/packages/$3"
  # The desktop only offers an entry whose program it finds on PATH.
  ln -s "$4" "$tmp/bin/ruitbord"
  export PATH="$tmp/bin:$PATH"
  mime_database "$tmp"
  stil update-desktop-database "$tmp/share/applications"
  entry=$(basename "$1")
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case "${1:-}" in
  entry)
    nodig desktop-file-validate
    stil desktop-file-validate "$2"
    ;;
  metainfo)
    nodig appstreamcli
    uit=$(appstreamcli validate --no-net --no-color "$2" 2>&1) || fout "appstreamcli:"$'\n'"$uit"
    # Errors, warnings and infos fail; pedantic notes stay (the id has the
    # capitals of the desktop entry's name, which it must match).
    rest=$(grep -E '^[EWI]: ' <<<"$uit")
    [ -z "$rest" ] || fout "appstreamcli:"$'\n'"$rest"
    ;;
  mime)
    nodig xmllint update-mime-database
    stil xmllint --noout "$2"
    xdg_leeg "$tmp"
    cp "$2" "$tmp/share/mime/packages/nl.ruitbord.Ruitbord.xml"
    mime_database "$tmp"
    grep -qx "[0-9]*:$type:\*\.rb2" "$tmp/share/mime/globs2" ||
      fout "*.rb2 is not mapped to $type:"$'\n'"$(cat "$tmp/share/mime/globs2")"
    grep -q "<comment>Ruitbord game</comment>" "$tmp/share/mime/$type.xml" 2>/dev/null ||
      fout "$type has no comment \"Ruitbord game\""
    ;;
  association)
    nodig update-mime-database update-desktop-database gio xdg-mime
    bureau "$2" "$3" nl.ruitbord.Ruitbord.xml "$4"
    spel="$tmp/Opening game.rb2"
    cp "$5" "$spel"

    # What a file manager of GNOME, Xfce or MATE asks (through GIO), and what
    # xdg-mime asks on any desktop.
    gevonden=$(gio info -a standard::content-type "$spel" | sed -n 's/^ *standard::content-type: //p')
    [ "$gevonden" = "$type" ] || fout "gio takes the game file for \"$gevonden\", not $type"
    # (The quotes around the type depend on the locale.)
    gevonden=$(gio mime "$type" 2>&1)
    grep -qx "Default application for .*$type.*: $entry" <<<"$gevonden" ||
      fout "gio does not open $type with $entry:"$'\n'"$gevonden"
    gevonden=$(xdg-mime query default "$type")
    [ "$gevonden" = "$entry" ] || fout "xdg-mime opens $type with \"$gevonden\", not $entry"
    ;;
  pgn)
    nodig update-mime-database update-desktop-database gio xdg-mime
    freedesktop=/usr/share/mime/packages/freedesktop.org.xml
    [ -f "$freedesktop" ] || { echo "shared-mime-info is not installed: skipped"; exit 77; }
    pgn=application/vnd.chess-pgn
    bureau "$2" "$freedesktop" freedesktop.org.xml "$3"
    partij="$tmp/Wereldkampioenschap.pgn"
    printf '[Event "?"]\n[Site "?"]\n[Date "????.??.??"]\n[Round "?"]\n[White "?"]\n[Black "?"]\n[Result "*"]\n\n1. e4 e5 *\n' >"$partij"
    gevonden=$(gio info -a standard::content-type "$partij" | sed -n 's/^ *standard::content-type: //p')
    [ "$gevonden" = "$pgn" ] || fout "gio takes the PGN file for \"$gevonden\", not $pgn"
    gevonden=$(xdg-mime query default "$pgn")
    [ "$gevonden" = "$entry" ] || fout "xdg-mime opens $pgn with \"$gevonden\", not $entry"
    # Programs that still name the type by its old name find Ruitbord too.
    gevonden=$(xdg-mime query default application/x-chess-pgn)
    [ "$gevonden" = "$entry" ] || fout "xdg-mime opens application/x-chess-pgn with \"$gevonden\", not $entry"
    ;;
  *)
    echo "usage: $0 entry|metainfo|mime|association|pgn FILE..." >&2
    exit 2
    ;;
esac
