# What ./play.sh, ./test.sh and CI share. Sourced from the top of the tree.

# install_packages play|tests
install_packages() {
  local last='$' missing=() package
  [ "$1" = play ] && last='/^\[tests\]/'
  for package in $(sed -n "1,${last}p" packages.txt | grep '^[a-z]'); do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local root=()
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "That takes root, so this runs apt-get with sudo."
    root=(sudo)
  fi
  "${root[@]}" apt-get update -qq
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTIONS]
build() {
  cmake -S . -B "$@" -G Ninja --log-level=WARNING
  cmake --build "$1"
}

# run_tests FOLDER [CTEST OPTIONS]
run_tests() {
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
