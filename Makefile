# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build build-asan build-fuzz run test test-asan fuzz soak soak-asan bench screens contact-sheet package package-check clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZALVORA_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzzers of the outside input, built by clang with libFuzzer.
build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZALVORA_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/zalvora

# The whole suite, headless, in the normal build and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a few seconds of the fuzzers.
test: build build-asan build-fuzz
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ZALVORA_FUZZ_SECONDS=5 ctest --test-dir $(FUZZ_BUILD) --output-on-failure

# The fuzzers for FUZZ_SECONDS (600 unless given).
fuzz: build-fuzz
	ZALVORA_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(FUZZ_BUILD) --output-on-failure --timeout $$(( $(FUZZ_SECONDS) + 120 ))

test-asan: build-asan
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Long soak runs, outside the suite (SOAK=rules|window, SEED, GAMES, ACTIONS, SECONDS), in the
# normal build or under the sanitizers; the benchmarks.
soak: build ; cmake --build $(BUILD) --target soak
soak-asan: build-asan ; cmake --build $(ASAN_BUILD) --target soak
bench: build ; cmake --build $(BUILD) --target bench

# The main window in several states of a scripted game and each kind of window it opens, as PNG
# files and accessibility trees in SCREENS, at scale 1 and 2: two versions of the program show the
# same when their folders are identical (`diff -r`).
SCREENS ?= $(BUILD)/screens
screens: build
	cmake --build $(BUILD) --target screen_dump
	ZALVORA_SCREENS=$(abspath $(SCREENS))/scale1 QT_QPA_PLATFORM=offscreen $(BUILD)/bin/screen_dump
	ZALVORA_SCREENS=$(abspath $(SCREENS))/scale2 QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD)/bin/screen_dump

# One PNG of every picture at 1x and enlarged, labelled with its number.
contact-sheet: build
	cmake --build $(BUILD) --target contact-sheet

# The Debian package, zalvora_<version>_<arch>.deb, in the build directory.
package: build
	cd $(BUILD) && cpack -G DEB

# The .deb installed without recommended packages into a freshly bootstrapped root of this
# machine's own release, the game started there on Xvfb and a link of its About box opened, then
# removed and purged. As root; slow: it downloads a whole root. Its own tools (debootstrap,
# xdotool) are installed here, not for every build.
package-check: package
	@tools/install-deps.sh tools/package-check-packages.txt
	tools/check-package-root.sh "$$(ls -t $(BUILD)/zalvora_*.deb | head -n 1)" $(BUILD)/package-root

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
