#!/bin/bash
# Plays on a full and on an unwritable save folder. Run as root: it mounts a small file system, and plays as nobody.
# The player must be told in a message frame.
set -euo pipefail
replay=$(realpath "${1:?usage: bad-disk.sh BUILD_FOLDER}")/replay
work=$(mktemp -d)
save=$work/save
mkdir "$save"
chmod 755 "$work"
mount -t tmpfs -o size=256k,mode=755,uid=nobody none "$save"
trap 'umount "$save"; rm -r "$work"' EXIT

fail() { echo "FAILED: $1"; cat "$work/log"; exit 1; }
sums() { (cd "$save" && sha256sum -- *.csv *.json && ls); }
hasCutter() { grep -q '^1003,1,0$' "$save/Item.csv"; }

start() {
    coproc setpriv --reuid nobody --regid nogroup --clear-groups "$replay" --save "$save" - 2>"$work/log"
    play 'wait 7.5' 'tap 320,568' 'wait 8'
}
# Returns once the game has played those lines, with its top view in $top.
play() {
    printf '%s\n' "$@" top >&"${COPROC[1]}"
    read -r top <&"${COPROC[0]}" || fail "the game has stopped"
}
stop() {
    local game=$COPROC_PID input=${COPROC[1]}
    exec {input}>&-
    wait "$game" || fail "the game ended badly"
}

# trial NAME BREAK MEND
trial() {
    rm -f "$save"/*
    start
    for _ in {1..6}; do play 'tap 320,568' 'wait 3'; done  # the tutorial
    stop

    $2
    local before
    before=$(sums)
    start
    play 'tap GameScene:footer/right' 'wait 1' 'tap HomeLayer:right/hat' 'tap HatChair:front/open' \
        'tap HatChair:front/item' 'wait 1.5' 'show FrameLayer:frame'
    [[ "$top" = visible=1\ opacity=255* ]] || fail "the player was not told: $top"
    read -r top <&"${COPROC[0]}"
    play 'tap FrameLayer:frame/Yes' 'wait 1.5' 'tap ItemViewLayer:itemViewLayer/close' 'wait 1' \
        'tap item:1003' background foreground 'tap GameScene:footer/back'
    [ "$top" = HomeLayer ] || fail "play did not go on"
    grep -q 'cannot save .*Item.csv' "$work/log" || fail "nothing was logged"
    [ "$(sums)" = "$before" ] || fail "the old save has changed"

    $3
    play background
    hasCutter || fail "the save did not catch up"
    stop
    echo "$1: $(grep -c 'cannot save' "$work/log") failed saves logged, the player told, the old save whole," \
        "and it caught up"
}

fill() { cat /dev/zero >"$save/filler" 2>/dev/null || true; }
trial full fill "rm $save/filler"
trial unwritable "chmod 555 $save" "chmod 755 $save"
