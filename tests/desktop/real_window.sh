#!/usr/bin/env bash
# Plays the real window with real mouse events: title, tutorial, a pick-up, close, start again.
# Usage: xvfb-run real_window.sh BUILD_FOLDER. It waits for what the game logs and saves, never for the clock.
set -euo pipefail

build=$1
work=$(mktemp -d)
export XDG_DATA_HOME=$work LASTBELL_DEBUG=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # the X libraries keep what they allocate
save=$work/lastbell
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  tail -n 20 "$work/log"
  exit 1
}

# eventually COMMAND: repeats it until it succeeds.
eventually() {
  for _ in $(seq 600); do
    "$@" && return
    sleep 0.2
  done
  fail "$*"
}

# Wider than the canvas, so that the mouse has to be mapped past a bar: half size, from x = 140.
start() {
  (cd / && exec "$build/lastbell") 2>"$work/log" &
  game=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Last Bell' | head -n 1)
  xdotool windowsize --sync "$window" 600 568
}

logged() { grep -c -- "$1" "$work/log" || true; }
has_logged() { [ "$(logged "$1")" -ge "${2:-1}" ]; }
saved() { grep -qsx "$2" "$save/$1"; }
click() { xdotool mousemove --window "$window" $((140 + $1 / 2)) $((568 - $2 / 2)) click 1; }
click_and() { click "$1" "$2" && sleep 0.5 && "${@:3}"; }
# The play scene counts a touch unless it is blocked or the tutorial is open.
tap() { eventually click_and "$1" "$2" has_logged 'タッチ' $(($(logged 'タッチ') + 1)); }

# Where to click, asked of a replay. Its first run gets the tutorial out of the way.
scout() { "$build/replay" --save "$work/scout" - 2>/dev/null | sed -E 's/.* x=([0-9]+) y=([0-9]+).*/\1 \2/'; }
printf 'wait 6\ntap 320,568\nwait 6\n' | scout
places=$(
  scout <<'SCRIPT'
wait 6
tap 320,568
wait 6
show GameScene:footer/right
show HomeLayer:right/hat
tap GameScene:footer/right
wait 1
tap HomeLayer:right/hat
show HatChair:front/open
show HatChair:front/item
SCRIPT
)

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 60 "$build/lastbell" 2>"$work/log" && status=0 || status=$?
[ "$status" = 1 ] && has_logged 'no display' || fail "without a display the game must say so and exit with 1"

HOME=$work openbox 2>/dev/null &
eventually wmctrl -m >/dev/null 2>&1
start
eventually click_and 5 930 saved Condition.csv 2001,1
tap 5 930
while read -r x y; do tap "$x" "$y"; done <<<"$places"
eventually saved Item.csv 1003,1,0

xdotool windowminimize "$window"
eventually has_logged 'activity: push'
xdotool windowactivate "$window"
eventually has_logged 'App delegate'

wmctrl -i -c "$window"
wait "$game" || fail "closing the window must end the game cleanly"
has_logged 'activity: push' 2 || fail "closing the window must call the background handler"
grep -q "\"touch\": $(logged 'タッチ')\b" "$save/settings.json" || fail "the touch count must be saved"

start
eventually click_and 5 930 has_logged '^1003$'  # the bar logs each item that it restores
kill -TERM "$game"
wait "$game" || fail "SIGTERM must end the game cleanly"
has_logged 'activity: push' || fail "SIGTERM must call the background handler"
! has_logged '^error:' || fail "the game logged an error"
