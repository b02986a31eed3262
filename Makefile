# Thin layer over the CMake presets. Every target first makes sure the Debian packages are there.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
RUN_ARGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	$(BUILD_DIR)/game/hix $(RUN_ARGS)

test: build
	@ctest --preset $(PRESET)

bench: PRESET = release
bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
