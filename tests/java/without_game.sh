#!/usr/bin/env bash
# Runs WithoutGame in a plain virtual machine: it passes when each call was logged and nothing crashed.
# Usage: without_game.sh JAVA CLASS_PATH LIBRARY_PATH
set -euo pipefail

expected="logged without a game
warning: provideIncentive: no game is running, so it does nothing
warning: showFrameLayer: no game is running, so it does nothing
warning: showAlert: no game is running, so it does nothing
warning: isJapan: no game is running, so it answers false
warning: provideIncentive: no game is running, so it does nothing
warning: isJapan: no game is running, so it answers false"

status=0
heard=$("$1" -Xcheck:jni -XX:-UsePerfData -XX:-CreateCoredumpOnCrash -XX:ErrorFile=/dev/null \
  -Djava.library.path="$3" -cp "$2" org.example.lastbell.WithoutGame 2>&1) || status=$?
if [ "$status" -ne 0 ] || [ "$heard" != "$expected" ]; then
  echo "FAILED with status $status. Heard:"
  echo "$heard"
  echo "Expected:"
  echo "$expected"
  exit 1
fi
