#!/usr/bin/env bash
# Plays the real window with real mouse events: title, tutorial, a pick-up, close, start again; then each way
# out of the game, a disk that takes no large file, and the box of a game that refuses to start.
# Usage: real_window.sh BUILD_FOLDER. It waits for what the game logs and saves, never for the clock. Each run
# has X servers of its own, so that runs side by side never share one (a run kills one of its servers on the
# way).
set -euo pipefail

build=$1
work=$(mktemp -d)
export XDG_DATA_HOME=$work LASTBELL_DEBUG=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # the X libraries keep what they allocate
save=$work/lastbell
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# What the run says goes out here, also from a command whose own output is thrown away.
exec 9>&1

fail() {
  {
    echo "FAILED: $*"
    tail -n 20 "$work/log" 2>/dev/null || true
    tail -n 5 "$work/x-servers" 2>/dev/null || true
    for words in "$work"/x-server-*; do [ -s "$words" ] && echo "${words##*/}:" && tail -n 5 "$words"; done
  } >&9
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

gone() { ! ps -o stat= -p "$1" | grep -qv Z; }

# own_display: an X server for this run alone, its process in $server and its display in DISPLAY, with a cookie
# of the run's own. It takes the first number from 99 on that can be the run's: Xvfb ends at once on a number
# whose socket another server holds, so that two runs cannot both take one, and a server is the run's once it
# has written its number and answered with the cookie.
own_display() {
  local number
  for number in $(seq 99 299); do
    rm -f "$work/display"
    xauth -q -f "$work/xauthority" add ":$number" . "$(mcookie)"
    Xvfb ":$number" -displayfd 3 -auth "$work/xauthority" -screen 0 1280x800x24 -nolisten tcp \
      3>"$work/display" 2>"$work/x-server-$number" &
    server=$!
    eventually ready_or_gone "$server"
    if [ -s "$work/display" ] &&
      XAUTHORITY=$work/xauthority DISPLAY=:$number xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=:$number XAUTHORITY=$work/xauthority
      return
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" || true
    echo ":$number is not the run's: $(grep -v '^(EE) *$' "$work/x-server-$number" | tail -n 1)" >>"$work/x-servers"
    rm "$work/x-server-$number"
  done
  fail "no X server would be the run's on any number from 99 to 299"
}
ready_or_gone() { [ -s "$work/display" ] || gone "$1"; }
own_display

# Wider than the canvas, so that the mouse has to be mapped past a bar: half size, from x = 140.
# start [COMMAND...]: the game, run by COMMAND if one is given, its log to $stderr or else the file.
start() {
  (cd / && exec "$@" "$build/lastbell") 2>"${stderr:-$work/log}" &
  game=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$game" | head -n 1) ||
    fail "the game's window must show"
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

# A save folder of its own, so that what it holds was saved by this run.
fresh_save() {
  export XDG_DATA_HOME=$work/$1
  save=$XDG_DATA_HOME/lastbell
}

# The log through a pipe, as a terminal takes it, which $terminal reads.
pipe_log() {
  rm -f "$work/terminal"
  mkfifo "$work/terminal"
  cat "$work/terminal" >"$work/log" &
  terminal=$!
}

# Out of the tutorial and one touch into the classroom, so that the quit has a play time and a count to save.
play_a_little() {
  start
  eventually click_and 5 930 saved Condition.csv 2001,1
  tap 5 930
}

# saved_as_a_quit_does WAY: the tables, and the statistics of the quit, and nothing failed on the way.
saved_as_a_quit_does() {
  for table in Condition.csv Hint.csv Item.csv; do [ -s "$save/$table" ] || fail "$1: $table is missing"; done
  saved Condition.csv 2001,1 || fail "$1: the tutorial's condition is not saved"
  grep -q "\"touch\": $(logged 'タッチ')\b" "$save/settings.json" || fail "$1: the touch count is not saved"
  grep -Eq '"time": [1-9]' "$save/settings.json" || fail "$1: the play time is not saved"
  ! has_logged '^error:' || fail "$1: the game logged an error"
  ! has_logged 'cannot save' || fail "$1: a save failed"
}

for way in close TERM INT HUP; do
  fresh_save "$way"
  if [ "$way" = HUP ]; then
    # The terminal goes first, and takes the reader of the log with it.
    pipe_log
    stderr=$work/terminal play_a_little
    kill "$terminal"
    wait "$terminal" || true
  else
    play_a_little
  fi
  if [ "$way" = close ]; then wmctrl -i -c "$window"; else kill -"$way" "$game"; fi
  wait "$game" || fail "$way must end the game cleanly"
  saved_as_a_quit_does "$way"
done

# A display of its own, since it is killed.
fresh_save lost-display
shared=$DISPLAY
own_display
play_a_little
kill "$server"
export DISPLAY=$shared
wait "$game" && status=0 || status=$?
[ "$status" = 1 ] || fail "losing the display must end the game with 1"
saved_as_a_quit_does "a lost display"
has_logged 'display is lost' || fail "losing the display must be named"

# A disk that takes no file over 512 bytes: each save fails and is said, and the game plays on and tries again.
# The log goes through a pipe, to which the limit does not reach.
fresh_save small-files
pipe_log
stderr=$work/terminal start prlimit --fsize=512
eventually click_and 5 930 has_logged 'cannot save.*File too large'
kill -0 "$game" || fail "a save past the file size limit must not end the game"
xdotool windowminimize "$window"
eventually has_logged 'cannot save' 2
wmctrl -i -c "$window"
wait "$game" || fail "the game must end cleanly when its saves fail"
[ ! -e "$save/Condition.csv" ] || fail "no table fits into 512 bytes"

# A second copy on the same save folder says why in a box of its own, drawn with the game's font, and ends
# with 1 once a key, its button, closing it or a signal dismisses it.
fresh_save two-copies
start
for dismissal in Return Escape button close TERM; do
  (cd / && exec "$build/lastbell") 2>"$work/second" &
  second=$!
  box=$(timeout 120 xdotool search --sync --onlyvisible --pid "$second" | head -n 1) ||
    fail "the second copy must show a window of its own"
  case $dismissal in
    # The button stands at the middle of the bottom, 64 pixels up.
    button)
      eval "$(xdotool getwindowgeometry --shell "$box")"
      xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 64)) click 1
      ;;
    close) wmctrl -i -c "$box" ;;
    TERM) kill -TERM "$second" ;;
    *) xdotool windowactivate --sync "$box" key "$dismissal" ;;
  esac
  eventually gone "$second"
  wait "$second" && status=0 || status=$?
  [ "$status" = 1 ] || fail "$dismissal must dismiss the box of a second copy, which ends with 1"
  grep -q 'already running' "$work/second" || fail "the second copy must say why it does not start"
done
wmctrl -i -c "$window"
wait "$game" || fail "the first copy must play on beside the second"
