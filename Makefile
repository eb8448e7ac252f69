# The front door. CMake does the building; see CMakePresets.json.

BIN := build/release/bin
SOURCES = $(shell find src tools tests benchmarks cmake -name '*.h' -o -name '*.cpp')
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

.PHONY: run build install test test-release test-sanitize check-format format bench campaign kill-test art packages clean

run: packages ## Build the game and play it. Options: make run ARGS=--fullscreen
	cmake --preset release
	cmake --build --preset release --target ostra
	$(BIN)/ostra $(ARGS)

build: packages ## Build all programs into build/release/bin
	cmake --preset release
	cmake --build --preset release

install: packages ## Install the game. For one user: make install PREFIX=~/.local
	cmake --preset release
	cmake --build --preset release --target ostra
	cmake --install build/release --prefix $(PREFIX)

test: check-format test-release test-sanitize ## All that CI checks

test-release: build ## The tests and journeys
	ctest --preset release -j $(JOBS)

# The sanitize test preset sets ASAN_OPTIONS=intercept_tls_get_addr=0. With it on, the runtime guesses the
# bounds of each dynamic TLS block of a library loaded at run time from a header that glibc no longer
# writes. Now and then a block lands 16 bytes into a page, the guess reads garbage, and the leak check at
# exit crashes while scanning it. Those blocks are heap chunks that stay reachable, so nothing is lost.
test-sanitize: packages ## The same under AddressSanitizer and UndefinedBehaviorSanitizer
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

check-format: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

format: packages ## Format the code
	@clang-format-16 -i $(SOURCES)

bench: build ## Measure the engine's hot paths and an autoplayed run
	$(BIN)/ostra-benchmarks
	$(BIN)/ostra-drive bench

campaign: build ## Let the autoplayer play the whole story, and print its pace
	$(BIN)/ostra-drive play tests/journeys/steps/whole-campaign

kill-test: build ## Kill the real game 100 times at random moments, and check its progress each time
	tools/kill-test --game $(BIN)/ostra

art: ## Remake the models, pictures and sounds in content/. Some only: make art ARGS=sound
	@tools/install-packages art/packages.txt
	/usr/bin/python3 art/make.py $(ARGS)

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build
