# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
GAME_DIR := build/game

.PHONY: play test build deps bench fuzz clean

deps:
	tools/install-deps

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVELD_TESTS=OFF >/dev/null
	cmake --build build/release -j $(JOBS)

# A new character is made through CREATE A CHARACTER in the main menu.
play: build
	cd $(GAME_DIR) && ../release/tarnveld

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTARNVELD_SANITIZE=ON -DTARNVELD_BENCH=ON >/dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

# Every fuzz target built with clang's libFuzzer and run for FUZZ_SECONDS each
# (make fuzz FUZZ_SECONDS=600 for a longer run). Inputs that fail are saved
# under fuzz/crashes/<target>/, where `make test` replays them.
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++-14
fuzz:
	tools/install-deps fuzz
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DTARNVELD_FUZZ=ON -DTARNVELD_TESTS=OFF -DTARNVELD_BENCH=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS)
	tools/run-fuzz build/fuzz $(FUZZ_SECONDS)

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && (cd $(GAME_DIR) && ../../$$b); done

clean:
	rm -rf build
