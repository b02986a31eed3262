#!/usr/bin/env bash
# The page's start-up in Chromium over a slowed network (`make bench` runs it after the busiest
# lawn's web loop): builds the site in build/web as `make web` does, installs the browser tests'
# Playwright if needed, and runs bench/page_load.mjs against the site. A missed goal is reported,
# not failed. Skipped, with the reason, when the web build's tools or Chromium are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

skip() {
    echo "page start-up: skipped, $*"
    exit 0
}
command -v emcc > /dev/null || skip "Emscripten (emcc) is not installed (scripts/install-deps.sh --web installs it)"
command -v node > /dev/null || skip "node is not installed (scripts/install-deps.sh --web installs it)"
[[ -x /usr/bin/chromium ]] || skip "Chromium is not installed (scripts/install-deps.sh --web installs it)"
[[ -f .cache/debian-src/pugixml/src/pugixml.cpp ]] ||
    skip "the web build's pugixml source is missing (scripts/install-deps.sh --web fetches it)"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset web && cmake --build --preset web; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "error: the site did not build" >&2
    exit 1
fi
[[ -d tests/web/node_modules/playwright-core ]] ||
    npm ci --prefix tests/web --no-audit --no-fund --loglevel=error > "$log" 2>&1 ||
    { cat "$log" >&2; echo "error: Playwright did not install" >&2; exit 1; }
node bench/page_load.mjs build/web
