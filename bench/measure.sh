#!/usr/bin/env bash
# Measures the real program under Xvfb: time from start to the first painted frame, CPU while it
# animates (user + system over a minute after start-up, as a share of one core) beside a bare Qt
# window that wakes at the same moments, and peak resident memory.
#   bench/measure.sh [seconds]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tarnim bench_tarnim bench_floor >/dev/null
program=build-bench/src/tarnim

display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
floor=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    [[ -n $floor ]] && kill "$floor" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

# Start the program and watch the window until its first frame shows the pink sheet. The first
# start after a build also pays for reading the program from disk, so five starts are timed and
# the middle one is reported; the last start stays running for the rest.
starts=()
for run in 1 2 3 4 5; do
    if [[ -n $pid ]]; then
        kill "$pid"
        while [[ -e /proc/$pid ]]; do sleep 0.05; done
    fi
    read -r first pid < <(python3 bench/firstframe.py "$program")
    starts+=("$first")
done
sorted=($(printf '%s\n' "${starts[@]}" | sort -n))
echo "first painted frame: ${sorted[2]} ms after start (middle of five starts: ${starts[*]} ms)"

# Beside it, for the same minute, a bare Qt window that wakes and repaints one small square at the
# moments the plant's clocks fall due (every 50 ms and every 30 ms): the price of that rhythm
# alone on this machine, which moves from minute to minute. The budget is a ratio to it.
build-bench/bench/bench_floor >/dev/null 2>&1 &
floor=$!
sleep 2 # start-up done
ticks=$(getconf CLK_TCK)
cputime() { awk '{print $14 + $15}' "/proc/$1/stat"; }
p0=$(cputime "$pid") f0=$(cputime "$floor")
sleep "$seconds"
p1=$(cputime "$pid") f1=$(cputime "$floor")
share() { awk -v d="$1" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / t / s }'; }
echo "CPU while animating: $(share $((p1 - p0))) % of one core (user + system over ${seconds} s)"
echo "  beside it, a bare Qt window repainting one small square every 30 and 50 ms: $(share $((f1 - f0))) %"
awk -v p=$((p1 - p0)) -v f=$((f1 - f0)) 'BEGIN {
    if (f == 0) { print "  ratio: not measurable (the bare window took no CPU time)"; exit }
    r = p / f
    printf "  ratio: %.2f (budget: at most 1.80) %s\n", r, (r <= 1.8 ? "within budget" : "OVER BUDGET")
}'
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
echo "peak resident memory: $((hwm / 1024)) MB"
echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"

echo
build-bench/bench/bench_tarnim --benchmark_min_time=0.5
