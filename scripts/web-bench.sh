#!/usr/bin/env bash
# The busiest lawn in the web build against native (`make bench` runs it after the native benchmarks):
# bench/lawn_loop natively and the same loop built by the web preset as WebAssembly, run by node over
# the host build's data folder, each a few times in turn (WEB_BENCH_RUNS, default 9); prints their
# lines and the web build's fastest times as multiples of the native ones beside the goals. A missed
# goal is reported, not failed. Arguments go to both loops (lawn_loop.cpp).
# Skipped, with the reason, when the web build's tools are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

native_loop=build/release/bench/lawn_loop
web_loop=build/web-cmake/bench/lawn_loop.js
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
tick_goal=2
frame_goal=1.5

skip() {
    echo "web/native: skipped, $*"
    exit 0
}
command -v emcc > /dev/null || skip "Emscripten (emcc) is not installed (scripts/install-deps.sh --web installs it)"
[[ -f $toolchain ]] || skip "the Emscripten CMake toolchain $toolchain is missing"
command -v node > /dev/null || skip "node is not installed (scripts/install-deps.sh --web installs it)"
[[ -f .cache/debian-src/pugixml/src/pugixml.cpp ]] ||
    skip "the web build's pugixml source is missing (scripts/install-deps.sh --web fetches it)"
[[ -x $native_loop ]] || { echo "error: $native_loop is not built (make build)" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset web && cmake --build --preset web --target lawn_loop; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "error: the web build of the lawn loop failed" >&2
    exit 1
fi

# On a shared machine other work slows either loop at times, the frame (which waits on memory) for
# seconds on end: each runs `runs` times, in turn with the other, and the fastest of its runs counts
# (each run keeps its own fastest round). On the benchmark machine five runs each left the frame's
# ratio anywhere from 1.47 to 1.84, nine from 1.37 to 1.53.
runs=${WEB_BENCH_RUNS:-9}
native=""
web=""
for ((i = 0; i < runs; ++i)); do
    native+="$("$native_loop" "$@")"$'\n'
    web+="$(node "$web_loop" "$@")"$'\n'
done
printf '%s%s' "$native" "$web"
# The smallest value of KEY over the loops' lines of key=value pairs.
fastest() { tr ' ' '\n' <<< "$1" | sed -n "s/^$2=//p" | sort -g | head -n 1; }
awk -v nt="$(fastest "$native" tick_ms)" -v nf="$(fastest "$native" frame_ms)" \
    -v wt="$(fastest "$web" tick_ms)" -v wf="$(fastest "$web" frame_ms)" \
    -v tickGoal="$tick_goal" -v frameGoal="$frame_goal" -v runs="$runs" 'BEGIN {
    if (nt <= 0 || nf <= 0 || wt <= 0 || wf <= 0) { print "error: a loop printed no times" > "/dev/stderr"; exit 1 }
    t = wt / nt; f = wf / nf
    printf "web/native       tick %.2f (goal <= %g), frame %.2f (goal <= %g), fastest of %d runs each%s\n", t,
           tickGoal, f, frameGoal, runs, (t <= tickGoal && f <= frameGoal) ? "" : "  ABOVE GOAL"
}'
