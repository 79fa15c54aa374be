# A thin wrapper over CMake: `make` builds, `make test` installs what is missing, builds and
# runs the tests.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DGRAFOLIN_WERROR=ON
endif

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

# Starts the program; without a display it says so and suggests xvfb-run.
run: build
	$(BUILD_DIR)/grafolin

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

bench: build
	$(BUILD_DIR)/bench/grafolin_bench

# The Debian package, in $(BUILD_DIR): install it with apt-get install ./grafolin_*.deb
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR)
