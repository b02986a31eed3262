# Thin layer over the CMake presets. Every target first makes sure the Debian packages are there.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
RUN_ARGS ?=
WEB_PORT ?= 8080
# Seconds each fuzz program runs (they run side by side).
FUZZ_SECONDS ?= 60

.PHONY: all deps web-deps fuzz-deps configure build run test bench fuzz clean web web-bench page-bench serve-web browser-test-deps

all: build

deps:
	@scripts/install-deps.sh

web-deps:
	@scripts/install-deps.sh --web

fuzz-deps:
	@scripts/install-deps.sh --fuzz

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	$(BUILD_DIR)/game/hix $(RUN_ARGS)

# The release tests include the browser test of the web build, so they build the site first, and
# one short round of the busiest lawn's WebAssembly loop, so they build it too; a site or loop that
# does not build fails the tests. The check only says why the browser test will skip.
test: build
	@if [ "$(PRESET)" = release ]; then $(MAKE) --no-print-directory web web-bench browser-test-deps || exit 1; \
	    node tests/web/browser.test.mjs --check build/web || true; fi
	@ctest --preset $(PRESET)

# The site in build/web: the host build lays out the game's data (its tools make it), Emscripten
# builds the program.
web: web-deps
	@cmake --preset release > /dev/null
	@cmake --build --preset release
	@cmake --preset web > /dev/null
	@cmake --build --preset web

# The busiest lawn's timing loop as WebAssembly for node (bench/lawn_loop.cpp), in the web build's
# tree with its flags; `make bench` runs it against the native loop.
web-bench: web
	@cmake --build --preset web --target lawn_loop

# The page's start-up in Chromium from a plain static server, at full speed and over a network held
# to 10 and 4 Mbit/s: bytes fetched before the first click, and when the program, main.pak and the
# library arrived and the loading bar was full (bench/page_load.mjs); `make bench` runs it too.
page-bench: build
	@scripts/page-bench.sh

serve-web: web
	@node web/serve.mjs build/web $(WEB_PORT)

browser-test-deps:
	@[ -d tests/web/node_modules/playwright-core ] || npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

# The native benchmarks, then the busiest lawn's loop natively and as WebAssembly under node, and
# their ratio, then the page's start-up in Chromium (both skipped, with the reason, without
# Emscripten).
bench: PRESET = release
bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done
	@echo "== busiest lawn, web build against native"; scripts/web-bench.sh
	@echo "== the page's start-up"; scripts/page-bench.sh

# The fuzz programs of fuzz/, seeded from the release build's assets; crash inputs are kept in
# build/fuzz/crashes/ (scripts/fuzz.sh).
fuzz: fuzz-deps
	@cmake --preset release > /dev/null
	@cmake --build --preset release
	@scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf build
