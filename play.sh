#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

install_packages play
build build -DLASTBELL_TESTS=OFF
exec build/lastbell
