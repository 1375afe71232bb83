#!/usr/bin/env bash
# Sets up what is missing, builds, and then either opens the window or runs the tests.
#   ./run.sh        build and open the window
#   ./run.sh test   build and run every test, then again under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic
          xvfb xdotool x11-utils x11-apps python3 libbenchmark-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"

case "${1:-run}" in
run)
    exec build/src/tarnim
    ;;
test)
    ctest --test-dir build --output-on-failure --parallel "$jobs"
    echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNIM_SANITIZE=ON >/dev/null
    cmake --build build-sanitize --parallel "$jobs"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
    ;;
*)
    echo "usage: ./run.sh [test]" >&2
    exit 2
    ;;
esac
