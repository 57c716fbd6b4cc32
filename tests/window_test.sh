#!/usr/bin/env bash
# The player's program in a real window. Usage: xvfb-run -a window_test.sh PROGRAM
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

fail() {
  echo "FAILED: $*"
  cat "$scratch"/*.log
  exit 1
}

# refuses WORDS COMMAND...: the command must fail with one line that holds the words.
refuses() {
  timeout 60 "${@:2}" 2>"$scratch/refusal.log" && fail "accepted: ${*:2}"
  [ "$(wc -l <"$scratch/refusal.log")" -eq 1 ] && grep -q -- "$1" "$scratch/refusal.log" || fail "unclear: ${*:2}"
}

refuses "--size" "$game" --size 12
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --save "$scratch/save"
mkdir "$scratch/bare" && cp "$game" "$scratch/bare/"
refuses "asset" "$scratch/bare/closecall" --save "$scratch/save"

"$game" --save "$scratch/save" --size 640x360 2>"$scratch/game.log" &
playing=$!
timeout 60 xdotool search --sync --onlyvisible --name "Close Call" >/dev/null || fail "no window opened"
timeout 60 bash -c "until grep -qs Splash_ '$scratch/save/analytics.jsonl'; do sleep 0.1; done" || fail "no first frame"
refuses "already running" "$game" --save "$scratch/save"

kill -TERM $playing
wait $playing || fail "the game did not quit cleanly"
grep -q GameTime_ "$scratch/save/analytics.jsonl" || fail "the game was not told that it quits"
! grep -q '^error' "$scratch/game.log" || fail "the game logged an error"
