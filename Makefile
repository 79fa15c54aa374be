# SPDX-License-Identifier: MIT
# A thin wrapper over CMake: `make` builds, `make test` installs what is missing, builds and
# runs the tests.
BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
SANITIZE_DIR ?= build-sanitize
SOAK_SECONDS ?= 600
SOAK_SEED ?=
WEB_BUILD_DIR ?= build-web
WEB_DIR ?= $(BUILD_DIR)/web
WEB_PORT ?= 8000
WEB_TEST_PACKAGES = tests/web/node_modules/.package-lock.json
ARM_DIR ?= build-arm
ENGINE_OPERATIONS ?= 100000000
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DGRAFOLIN_WERROR=ON
endif

.PHONY: all deps configure build run test bench package clean fuzz-build fuzz test-sanitize \
  test-engines test-arm check-reproducible

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

# The fuzz targets need clang and a build of their own; the tests run a short smoke of each.
$(FUZZ_DIR)/build.ninja:
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DGRAFOLIN_FUZZ=ON $(CMAKE_FLAGS)

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR)

# Starts the program; without a display, suggests xvfb-run.
run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display to open the window on; try: xvfb-run make run" >&2; exit 1; \
	fi
	$(BUILD_DIR)/grafolin

test: build fuzz-build web $(WEB_TEST_PACKAGES)
	cd $(BUILD_DIR) && ctest --output-on-failure
	cd $(FUZZ_DIR) && ctest --output-on-failure

# Every fuzz target for FUZZ_SECONDS, one after another; corpora grow in $(FUZZ_DIR)/fuzz-work.
fuzz: fuzz-build
	for seeds in fuzz/corpus/*/; do \
	  fuzzer=$$(basename $$seeds); \
	  fuzz/run_fuzzer.sh $(FUZZ_DIR)/fuzz/$$fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-work/$$fuzzer \
	    || exit 1; \
	done

# The whole program and all its tests built with AddressSanitizer and UBSan.
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
$(SANITIZE_DIR)/build.ninja:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DGRAFOLIN_BENCHMARKS=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  $(CMAKE_FLAGS)

# The package check is left out: instrumented objects name their generated sources in the
# build tree, which a package must not mention, and an instrumented build is never packaged.
# The web page's tests (named web_...) are left out too: they try the emscripten build, not this one.
# Allocations are traced through every frame, not only those with frame pointers, which Debian's
# libraries lack: a leak inside them then shows who called them, and tests/lsan.supp can name
# the one caller whose leak is the library's own.
LSAN_OPTIONS_FOR_TESTS = suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0
test-sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && LSAN_OPTIONS=$(LSAN_OPTIONS_FOR_TESTS) \
	  ctest --output-on-failure --exclude-regex '^(package_installs_and_renders|web_.*)$$'

# Storms of random input, with the sanitizers watching: make soak-window SOAK_SECONDS=600
# SOAK_SEED=7 (without a seed, one from the clock, printed for replay).
SOAK_SEED_OPTION = $(if $(SOAK_SEED),--seed $(SOAK_SEED))
.PHONY: soak-window soak-web

# The window program with a random user inside it, in Xvfb under openbox, built in the
# sanitizers' tree.
soak-window: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) --target grafolin_window_soak
	tests/soak/soak_window.py $(SANITIZE_DIR)/soak/grafolin --seconds $(SOAK_SECONDS) \
	  $(SOAK_SEED_OPTION) --suppressions tests/lsan.supp

# The web page: the core compiled with emscripten in $(WEB_BUILD_DIR), the page's files in
# $(WEB_DIR). Debian's emscripten finds its acorn only through NODE_PATH.
.PHONY: web web-serve web-bench
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
$(WEB_BUILD_DIR)/build.ninja:
	$(EMSCRIPTEN_ENV) emcmake cmake -S web -B $(WEB_BUILD_DIR) -G Ninja \
	  -DGRAFOLIN_WEB_OUTPUT=$(abspath $(WEB_DIR)) $(CMAKE_FLAGS)

web: deps $(WEB_BUILD_DIR)/build.ninja
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD_DIR)

web-serve: web
	@echo "Grafolin on http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	cd $(WEB_DIR) && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# The browser tests' packages, exactly as their lock file pins them.
$(WEB_TEST_PACKAGES): tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund

# The web page in headless Chromium under random input, its canvas against this build's
# renderer.
soak-web: configure web $(WEB_TEST_PACKAGES)
	cmake --build $(BUILD_DIR) --target grafolin-render
	node tests/web/soak.mjs $(WEB_DIR) $(BUILD_DIR)/grafolin-render --seconds $(SOAK_SECONDS) \
	  $(SOAK_SEED_OPTION)

# The page's size and speed in headless Chromium, where its start goes, its sound's start and
# synthesis, and its Lighthouse scores. Lighthouse, pinned
# by bench/'s lock file, is a benchmark tool only: no test needs it.
WEB_BENCH_PACKAGES = bench/node_modules/.package-lock.json
$(WEB_BENCH_PACKAGES): bench/package.json bench/package-lock.json
	cd bench && npm ci --no-audit --no-fund

web-bench: web $(WEB_TEST_PACKAGES) $(WEB_BENCH_PACKAGES)
	node bench/web_budgets.mjs $(WEB_DIR)
	node bench/web_vs_function_plot.mjs $(WEB_DIR)
	node bench/web_startup_phases.mjs $(WEB_DIR)
	node bench/web_sound.mjs $(WEB_DIR)
	node bench/lighthouse_scores.mjs $(WEB_DIR)

# The drawing is timed on both extended engines: the x87 unit's, then the software one's; then
# the window's print at 600 dots per inch.
bench: build
	$(BUILD_DIR)/bench/grafolin_bench
	$(BUILD_DIR)/bench/grafolin_bench_soft
	$(BUILD_DIR)/bench/grafolin_print_bench --benchmark_repetitions=10 \
	  --benchmark_report_aggregates_only=true
	$(BUILD_DIR)/bench/grafolin_explore_bench --benchmark_repetitions=10 \
	  --benchmark_report_aggregates_only=true

# The software extended engine against the x87 unit on ENGINE_OPERATIONS operand pairs per
# operation, shared out over the processors; 10^8 take about 7 minutes of processor time,
# under 4 minutes on two free cores.
test-engines: configure
	cmake --build $(BUILD_DIR) --target grafolin_tests
	GRAFOLIN_ENGINE_OPERATIONS=$(ENGINE_OPERATIONS) \
	  $(BUILD_DIR)/tests/grafolin_tests --gtest_filter='ExtendedEnginesTest.*'

# The core and its tests cross-built for 64-bit ARM, where long double is IEEE quad and the
# software engine computes, run under qemu.
$(ARM_DIR)/build.ninja:
	cmake -S . -B $(ARM_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DGRAFOLIN_CORE_ONLY=ON $(CMAKE_FLAGS)

test-arm: deps $(ARM_DIR)/build.ninja
	cmake --build $(ARM_DIR)
	cd $(ARM_DIR) && ctest --output-on-failure

# The Debian package, in $(BUILD_DIR): install it with apt-get install ./grafolin_*.deb
# cpack gives the archive's members the permissions the umask gives its scratch files; 022 is
# what Debian's own packages have, whatever the caller's umask.
package: build
	umask 022 && cmake --build $(BUILD_DIR) --target package

# The package and the web page built twice from the last commit in scratch folders, at
# different times, and compared byte for byte.
check-reproducible: deps
	scripts/check-reproducible.sh

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR) $(ARM_DIR) $(WEB_BUILD_DIR)
