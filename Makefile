# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build build-asan build-fuzz run test test-release test-normal test-asan fuzz soak soak-asan bench screens screens-update contact-sheet package package-check clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizers' build is clang's, so that make test also holds the code to clang's warnings;
# it costs a third less to build than g++'s.
build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZALVORA_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzzers of the outside input, built by clang with libFuzzer.
build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZALVORA_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/zalvora

# The locale of a Russian desk, the game's players': the sanitizers' run of the suite runs in it,
# the normal build's in the caller's own (tools/install-deps.sh generates it).
DESK_LOCALE ?= ru_RU.UTF-8

# The whole suite, headless, in the normal build and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a few seconds of the fuzzers; then the normal build's suite and
# the screens, which must be the committed ones, once more in a root of the other Debian release
# (12 or 13), whose screens must be this machine's.
test: test-normal build-asan build-fuzz
	LANG=$(DESK_LOCALE) LC_ALL=$(DESK_LOCALE) QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ZALVORA_FUZZ_SECONDS=5 ctest --test-dir $(FUZZ_BUILD) --output-on-failure
	@$(MAKE) --no-print-directory screens SCREENS=$(BUILD)/screens
	tools/compare-screens.sh $(EXPECTED_SCREENS) $(BUILD)/screens "this build"
	tools/test-other-release.sh $(BUILD) $(BUILD)/screens $(JOBS)

# The run of make test on another release alone, after this machine's screens: RELEASE=forky
# is Debian testing, whose differing screens are listed without failing (see the README).
test-release: build
	@$(MAKE) --no-print-directory screens SCREENS=$(BUILD)/screens
	RELEASE=$(RELEASE) tools/test-other-release.sh $(BUILD) $(BUILD)/screens $(JOBS)

# The normal build's suite alone, with the benchmarks built but not run.
test-normal: build
	cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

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
# same when their folders are identical (`diff -r`). On an X display of the offscreen platform's
# size, 800 x 600 (a message box takes its width from the screen's), with the accessibility bridge
# on, as a screen reader has it: Qt keeps its accessibility tree true to the widgets only then.
SCREENS ?= $(BUILD)/screens
# The screens are written in one locale whatever the caller's, since the system menu's entries
# follow the desk's language.
SCREENS_LOCALE = LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
screens: build
	cmake --build $(BUILD) --target screen_dump
	rm -rf $(SCREENS)/scale1 $(SCREENS)/scale2
	$(SCREENS_LOCALE) ZALVORA_SCREENS=$(abspath $(SCREENS))/scale1 tests/desktop/RunOnBus.sh --screen 800x600 $(BUILD)/bin/screen_dump
	$(SCREENS_LOCALE) ZALVORA_SCREENS=$(abspath $(SCREENS))/scale2 QT_SCALE_FACTOR=2 tests/desktop/RunOnBus.sh --screen 800x600 $(BUILD)/bin/screen_dump

# The screens every build must show, kept with the sources and compared by `make test`: a change
# of the look writes them anew in the same commit.
EXPECTED_SCREENS = tests/screens/expected
screens-update:
	@$(MAKE) --no-print-directory screens SCREENS=$(EXPECTED_SCREENS)

# One PNG of every picture at 1x and enlarged, labelled with its number.
contact-sheet: build
	cmake --build $(BUILD) --target contact-sheet

# The Debian packages, source and binary, made by dpkg-buildpackage from a clean copy of the
# sources into PACKAGES and checked by lintian --pedantic.
PACKAGES ?= $(BUILD)/packages
package: deps
	JOBS=$(JOBS) tools/build-package.sh $(PACKAGES)

# The .deb installed without recommended packages into a freshly bootstrapped root of this
# machine's own release, the game started there on Xvfb and a link of its About box opened, the
# package's own test (debian/tests) run there by autopkgtest, then the package removed and
# purged. As root; slow: it downloads a whole root.
package-check: package
	tools/check-package-root.sh $(PACKAGES) $(BUILD)/package-root

# The other release's root belongs to root and is taken away by the script that made it.
clean:
	tools/test-other-release.sh --remove $(BUILD)
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
