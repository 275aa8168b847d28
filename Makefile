# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
GAME_DIR := build/game

.PHONY: play test build deps bench clean

deps:
	tools/install-deps

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVELD_TESTS=OFF >/dev/null
	cmake --build build/release -j $(JOBS)

# Until characters can be created, a ready-made one is put there when none is;
# the player picks it through LOAD SAVED CHARACTER in the main menu.
play: build
	cd $(GAME_DIR) && (ls */*.ZAS >/dev/null 2>&1 || ../release/tarnveld_fixture)
	cd $(GAME_DIR) && ../release/tarnveld

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTARNVELD_SANITIZE=ON -DTARNVELD_BENCH=ON >/dev/null
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && (cd $(GAME_DIR) && ../../$$b); done

clean:
	rm -rf build
