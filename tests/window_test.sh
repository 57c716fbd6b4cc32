#!/usr/bin/env bash
# The player's program in a real window. Usage: xvfb-run -a window_test.sh GAME PLAYTEST
set -uo pipefail
game=$1
playtest=$2
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
size=640x360
kDrawnColours=500

fail() {
  echo "FAILED: $*"
  cat "$scratch"/*.log
  exit 1
}

# refuses WORDS COMMAND...: the command must fail with one line that holds the words.
refuses() {
  # A graphics driver that gives up early leaves its own allocations behind; they are not the game's.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout 60 "${@:2}" 2>"$scratch/refusal.log" && fail "accepted: ${*:2}"
  [ "$(wc -l <"$scratch/refusal.log")" -eq 1 ] && grep -q -- "$1" "$scratch/refusal.log" || fail "unclear: ${*:2}"
}

# sent EVENT [SECONDS]: waits until the game has sent that analytics event.
sent() {
  timeout "${2:-60}" bash -c "until grep -qs '\"name\":\"$1' '$scratch/save/analytics.jsonl'; do sleep 0.1; done"
}

# centres CONTROL...: where the driver finds each control, one after the other, in a window of the same size.
centres() {
  for control in "$@"; do printf 'until visible %s 20\nui\ntap %s\n' "$control" "$control"; done |
    "$playtest" --save "$scratch/layout" --size "$size" 2>"$scratch/layout.log" |
    jq -s -r --args '[.[] | select(.controls)] | to_entries[] | .key as $step | .value.controls[] |
      select(.name == $ARGS.positional[$step]) | .rect | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"' "$@"
}

# click_until EVENT X Y: clicks there until the game sends the event, as a player taps again what did not answer.
click_until() {
  for _ in $(seq 24); do
    xdotool mousemove --window "$window" "$2" "$3" click 1
    sent "$1" 5 && return 0
  done
  fail "clicking at $2 $3 never led to $1"
}

# drawn: the window as the screen shows it holds a picture, of many colours and with none over most of it.
drawn() {
  xwd -silent -id "$window" | convert xwd:- "$scratch/run.png" 2>>"$scratch/shot.log" || return 1
  local colours largest pixels
  colours=$(convert "$scratch/run.png" -format %k info:)
  largest=$(convert "$scratch/run.png" -format %c histogram:info:- | sort -rn | head -1 | cut -d: -f1)
  pixels=$(convert "$scratch/run.png" -format '%[fx:w*h]' info:)
  echo "$colours colours, the commonest on $largest of $pixels pixels" >"$scratch/shot.log"
  [ "$colours" -ge "$kDrawnColours" ] && [ $((largest * 2)) -lt "$pixels" ]
}

refuses "--size" "$game" --size 12
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --save "$scratch/save"
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --save "$scratch/save"
mkdir "$scratch/bare" && cp "$game" "$scratch/bare/"
refuses "asset" "$scratch/bare/closecall" --save "$scratch/save"

mapfile -t at < <(centres welcome.save main.play mode.continue garage.select)
[ ${#at[@]} -eq 4 ] || fail "the driver did not find the way to a run: ${at[*]}"

"$game" --save "$scratch/save" --size "$size" 2>"$scratch/game.log" &
playing=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Close Call" | head -1)
[ -n "$window" ] || fail "no window opened"
sent Splash_ || fail "no first frame"
refuses "already running" "$game" --save "$scratch/save"

# From the welcome to a run, by real clicks on the window.
# shellcheck disable=SC2086
{
  click_until Age_Group_v1292 ${at[0]}
  sleep 1 && xdotool mousemove --window "$window" ${at[1]} click 1
  click_until Mode_Select_Endless_Continue ${at[2]}
  click_until GamePlay_Start ${at[3]}
}
# The run as the real window shows it, given time to draw its first frames.
for _ in $(seq 60); do drawn && break; sleep 1; done
drawn || fail "the run on screen is blank: $(cat "$scratch/shot.log")"

kill -TERM $playing
wait $playing || fail "the game did not quit cleanly"
grep -q GameTime_ "$scratch/save/analytics.jsonl" || fail "the game was not told that it quits"
! grep -q '^error' "$scratch/game.log" || fail "the game logged an error"

"$game" --save "$scratch/full" --size "$size" --fullscreen 2>"$scratch/full.log" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Close Call" | head -1)
[ "$(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: //p')" = "$(xdotool getdisplaygeometry | tr ' ' x)" ] ||
  fail "the full-screen window does not fill the display"
