#!/usr/bin/env bash
# Measures the real program under Xvfb: time from start to the first painted frame, CPU while it
# animates (user + system over a minute after start-up, as a share of one core) beside a bare Qt
# window that wakes at the same moments, and peak resident memory; then the cost of painting and
# of the handlers offscreen. Every figure that has a budget is flagged when it is over it or
# could not be measured.
#   bench/measure.sh [seconds]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

over=() # the figures over their budgets, or missing
# budget NAME VALUE LIMIT UNIT: says whether VALUE is within LIMIT, and remembers it if not. An
# empty VALUE is a figure that could not be measured: that is flagged too.
budget() {
    local unit=${4:+ $4}
    if [[ -z $2 ]]; then
        echo "  MISSING: no figure to hold against the budget (at most $3$unit)"
        over+=("$1: missing, budget $3$unit")
    elif awk -v v="$2" -v l="$3" 'BEGIN { exit !(v <= l) }'; then
        echo "  within budget (at most $3$unit)"
    else
        echo "  OVER BUDGET (at most $3$unit)"
        over+=("$1: $2$unit, budget $3$unit")
    fi
}

echo "Building the program and the benchmarks in build-bench (Release; a minute or so the first time) ..."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tarnim bench_tarnim bench_floor >/dev/null
program=build-bench/src/tarnim

echo "Starting Xvfb ..."
displayfile=$(mktemp)
results=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
pid=
floor=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    [[ -n $floor ]] && kill "$floor" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$displayfile" "$results"
}
trap cleanup EXIT
# Xvfb writes its display number once it takes clients.
for _ in $(seq 100); do
    [[ -s $displayfile ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -s $displayfile ]]; then
    echo "measure.sh: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=:$(head -n1 "$displayfile")

# Start the program and watch the window until its first frame shows the pink sheet. The first
# start after a build also pays for reading the program from disk, so five starts are timed and
# the middle one is reported; the last start stays running for the rest.
echo "Starting the program five times ..."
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
budget "first painted frame" "${sorted[2]}" 200 ms

# Beside it, for the same minute, a bare Qt window that wakes and repaints one small square at the
# moments the plant's clocks fall due (every 50 ms and every 30 ms): the price of that rhythm
# alone on this machine, which moves from minute to minute. The budget is a ratio to it.
echo "Measuring CPU for ${seconds} s beside a bare Qt window ..."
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
if ((f1 > f0)); then
    ratio=$(awk -v p=$((p1 - p0)) -v f=$((f1 - f0)) 'BEGIN { printf "%.2f", p / f }')
    echo "  ratio: $ratio"
    budget "CPU ratio to the bare window" "$ratio" 1.80 ""
else
    echo "  ratio: not measurable (the bare window took no CPU time)"
    budget "CPU ratio to the bare window" "" 1.80 ""
fi
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
echo "peak resident memory: $((hwm / 1024)) MB"
budget "peak resident memory" "$((hwm / 1024))" 80 MB
echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"

echo
build-bench/bench/bench_tarnim --benchmark_min_time=0.5 --benchmark_out="$results" --benchmark_out_format=json
full=$(python3 -c 'import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == "fullPaint":
        print("%.2f" % b["real_time"])' "$results")
if [[ -n $full ]]; then echo "fullPaint: $full ms"; else echo "fullPaint: missing from the benchmark output"; fi
budget "fullPaint" "$full" 5 ms

echo
if ((${#over[@]})); then
    echo "Over budget or missing:"
    printf '  %s\n' "${over[@]}"
else
    echo "Every figure with a budget is within it."
fi
