#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh

install_packages tests
build build -DLASTBELL_TESTS=ON
run_tests build
