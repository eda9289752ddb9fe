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
#   cecp_features      speaks CECP, sends features on and on, never done=1,
#                      and reads nothing more
#   forks_child        starts a child of its own that outlives it, and
#                      names it: "id name Faulty forks_child PID"
#   slow_uciok [S]     answers "uci" after S seconds (7 unless given)
#   multipv            analyses in two lines, the second worse: at depth 5
#                      and 6 both, then the first at depth 7; moves at stop
mode=$1
[ "$mode" = exit_at_start ] && exit 3
[ "$mode" = deaf ] && trap '' TERM
if [ "$mode" = forks_child ]; then
  sleep 1000 &
  child=" $!"
fi
while read -r line; do
  case "$line" in
    uci)
      case "$mode" in
        cecp_*) echo "Error (unknown command): uci"; continue ;;
        silent) continue ;;
        noise) printf 'id name \000\001\377\376 garbage\n' ;;
        slow_uciok) sleep "${2:-7}" ;;
      esac
      echo "id name Faulty $mode$child"
      echo "uciok"
      [ "$mode" = crash_after_uciok ] && kill -SEGV $$
      ;;
    "protover 2")
      if [ "$mode" = cecp_features ]; then
        echo 'feature done=0'
        while :; do
          echo 'feature myname="Endless" setboard=1 ping=1'
          sleep 0.05
        done
      fi
      echo 'feature myname="Resigner" setboard=1 done=1' ;;
    go*)
      case "$mode" in
        cecp_resigns) echo "resign" ;;
        hang_on_go) ;;
        illegal_move) echo "bestmove e2e5" ;;
        broken_info) echo "info depth many" ;;
        multipv)
          for depth in 5 6; do
            echo "info depth $depth multipv 1 score cp 30 pv e2e4 e7e5"
            echo "info depth $depth multipv 2 score cp -40 pv a2a3 e7e5"
          done
          echo "info depth 7 multipv 1 score cp 31 pv e2e4 e7e5 g1f3"
          ;;
        *) echo "bestmove e2e4" ;;
      esac
      ;;
    stop) [ "$mode" = multipv ] && echo "bestmove e2e4" ;;
    quit) [ "$mode" = deaf ] || exit 0 ;;
  esac
done
[ "$mode" = deaf ] && while :; do sleep 1; done
