#!/bin/sh
# Stands in for a faulty UCI engine, or for a CECP one that resigns. The
# first argument says which:
#   silent             answers nothing at all
#   exit_at_start      ends before it says anything
#   noise              answers "uci" with bytes that are no text
#   crash_after_uciok  says uciok, then dies of a signal
#   hang_on_go         never answers go
#   illegal_move       answers go with a move the position does not allow
#   broken_info        answers go with an info line of a broken form
#   deaf               says uciok, then ignores quit and SIGTERM
#   cecp_resigns       speaks CECP and answers go with resign
mode=$1
[ "$mode" = exit_at_start ] && exit 3
[ "$mode" = deaf ] && trap '' TERM
while read -r line; do
  case "$line" in
    uci)
      case "$mode" in
        cecp_*) echo "Error (unknown command): uci"; continue ;;
        silent) continue ;;
        noise) printf 'id name \000\001\377\376 garbage\n' ;;
      esac
      echo "id name Faulty $mode"
      echo "uciok"
      [ "$mode" = crash_after_uciok ] && kill -SEGV $$
      ;;
    "protover 2")
      echo 'feature myname="Resigner" setboard=1 done=1' ;;
    go*)
      case "$mode" in
        cecp_resigns) echo "resign" ;;
        hang_on_go) ;;
        illegal_move) echo "bestmove e2e5" ;;
        broken_info) echo "info depth many" ;;
        *) echo "bestmove e2e4" ;;
      esac
      ;;
    quit) [ "$mode" = deaf ] || exit 0 ;;
  esac
done
[ "$mode" = deaf ] && while :; do sleep 1; done
