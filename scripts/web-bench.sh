#!/usr/bin/env bash
# The busiest lawn in the web build against native (`make bench` runs it after the native benchmarks):
# bench/lawn_loop natively and the same loop built by the web preset as WebAssembly, run by node over
# the host build's data folder; prints both and the web build's times as multiples of the native ones
# beside the goal. A missed goal is reported, not failed. Arguments go to both loops (lawn_loop.cpp).
# Skipped, with the reason, when the web build's tools are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

native_loop=build/release/bench/lawn_loop
web_loop=build/web-cmake/bench/lawn_loop.js
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
goal=2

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

native=$("$native_loop" "$@")
web=$(node "$web_loop" "$@")
echo "$native"
echo "$web"
# Picks KEY's value out of a loop's line of key=value pairs.
value() { tr ' ' '\n' <<< "$1" | sed -n "s/^$2=//p"; }
awk -v nt="$(value "$native" tick_ms)" -v nf="$(value "$native" frame_ms)" \
    -v wt="$(value "$web" tick_ms)" -v wf="$(value "$web" frame_ms)" -v goal="$goal" 'BEGIN {
    if (nt <= 0 || nf <= 0 || wt <= 0 || wf <= 0) { print "error: a loop printed no times" > "/dev/stderr"; exit 1 }
    t = wt / nt; f = wf / nf
    printf "web/native       tick %.2f, frame %.2f (goal <= %g each)%s\n", t, f, goal,
           (t <= goal && f <= goal) ? "" : "  ABOVE GOAL"
}'
