#!/usr/bin/env bash
# Sets up what is missing, builds, and then either opens the window or runs the tests.
#   ./run.sh        build the program and open its window
#   ./run.sh test   build everything and run every test, then again under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

usage="usage: ./run.sh [test]
  ./run.sh        install what building the program needs, build it and open its window
  ./run.sh test   install what the tests need, build everything and run all tests"
mode=${1:-run}
case "$#:$mode" in
0:run | 1:test) ;;
1:-h | 1:--help) echo "$usage"; exit 0 ;;
*)
    if (($# > 1)); then echo "./run.sh: one argument at most, not: $*" >&2; else echo "./run.sh: unknown argument '$1'" >&2; fi
    echo "$usage" >&2
    exit 2
    ;;
esac

# What building and running the program needs: the compiler, CMake, Qt and a Japanese font.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev fonts-ipafont-gothic)
if [[ $mode == test ]]; then
    # The tests and benchmarks add an X server, two window managers (one that tells the size of
    # its frames beforehand, one that does not), X tools to look at and drive the window, Python
    # for the scripts and Google Benchmark.
    packages+=(xvfb openbox twm xdotool x11-apps python3 libbenchmark-dev)
fi
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qx "$package installed" <<<"$installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    echo "Installing: ${missing[*]}"
    # NOTE: Through env, so that sudo, which resets the environment, passes the setting on.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
# Once configured, the build runs CMake again by itself when a CMakeLists.txt changes; the tests
# configure every time, so that a package installed since is found.
if [[ $mode == test || ! -f build/build.ninja ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi

case $mode in
run)
    cmake --build build --parallel "$jobs" --target tarnim
    exec build/src/tarnim
    ;;
test)
    cmake --build build --parallel "$jobs"
    ctest --test-dir build --output-on-failure --parallel "$jobs"
    echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNIM_SANITIZE=ON >/dev/null
    cmake --build build-sanitize --parallel "$jobs"
    # The sanitizers' settings come with the tests (tests/CMakeLists.txt).
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
    ;;
esac
