# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cardtrainer: `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
export XDG_RUNTIME_DIR ?= /tmp/runtime-$(shell id -u)

.PHONY: all setup setup-run configure build run test test-fast test-asan test-fuzz format format-check bench soak fuzz golden package dist source chroot-build release clean

all: build

setup:
	@bash scripts/setup.sh test

setup-run:
	@bash scripts/setup.sh run

# The normal build as make test and make bench want it: warnings as errors, with the tests, the
# replay tool and the benchmarks.
configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDTRAINER_WERROR=ON -DBUILD_TESTING=ON \
		-DCARDTRAINER_REPLAY=ON -DCARDTRAINER_BENCH=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs: the run set-up's packages and the cardtrainer target. A build folder
# that make test configured keeps its options; a new one leaves the tests out.
run: setup-run
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF) \
		$(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target cardtrainer
	$(abspath $(BUILD))/cardtrainer

# The Debian packages (debian/), built by dpkg-buildpackage from a copy of the tree so that they
# land in $(BUILD)/deb/ and not beside the source folder.
DEB_DIR = $(BUILD)/deb
package:
	@bash scripts/setup.sh package
	@bash scripts/coordinates.sh check
	@rm -rf $(DEB_DIR) && mkdir -p $(DEB_DIR)/src
	@git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t $(DEB_DIR)/src
	cd $(DEB_DIR)/src && DEB_BUILD_OPTIONS="parallel=$(JOBS) $(DEB_BUILD_OPTIONS)" dpkg-buildpackage -us -uc -b
	@ls $(DEB_DIR)/*.deb
	@bash scripts/coordinates.sh warn

# The upstream tarball, as Debian names it: the committed tree of HEAD without debian/, its
# files dated by the commit, so that every clone of a commit gives the same bytes. Only the commit
# tagged v$(VERSION) gives the release's tarball; any other is a snapshot under the same name.
VERSION  = $(shell sed -n 's/^project.cardtrainer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DIST_DIR = $(BUILD)/dist
ORIG     = $(DIST_DIR)/cardtrainer_$(VERSION).orig.tar.gz
dist:
	@git diff --quiet HEAD -- ':!debian' || echo "make dist: uncommitted changes are not in the tarball, which holds HEAD" >&2
	@[ "$$(git rev-parse -q --verify 'refs/tags/v$(VERSION)^{commit}')" = "$$(git rev-parse HEAD)" ] || \
		echo "make dist: HEAD is not the release v$(VERSION); this tarball is a snapshot, not cardtrainer $(VERSION)" >&2
	@mkdir -p $(DIST_DIR)
	git -c tar.umask=0022 archive --format=tar --prefix=cardtrainer-$(VERSION)/ -o $(DIST_DIR)/cardtrainer_$(VERSION).orig.tar HEAD -- . ':(exclude)debian'
	gzip -n -9 -f $(DIST_DIR)/cardtrainer_$(VERSION).orig.tar
	@echo $(ORIG)

# The Debian source package (.dsc and debian.tar.xz beside the tarball), made by
# dpkg-buildpackage -S in a tree unpacked from the tarball with the committed debian/ added; it
# refuses to run while debian/ has changes that it would leave out.
source: dist
	@[ -z "$$(git status --porcelain -- debian)" ] || { git status --short -- debian >&2; \
		echo "make source: debian/ has changes that are not committed, and the source package holds the committed debian/; commit or stash them" >&2; exit 1; }
	@bash scripts/setup.sh source
	@rm -rf $(DIST_DIR)/cardtrainer-$(VERSION) && tar -xzf $(ORIG) -C $(DIST_DIR)
	@git archive --format=tar HEAD debian | tar -x -C $(DIST_DIR)/cardtrainer-$(VERSION)
	cd $(DIST_DIR)/cardtrainer-$(VERSION) && dpkg-buildpackage -S -us -uc -d
	@ls $(DIST_DIR)/*.dsc

# The source package built in a fresh Debian 12 chroot that holds only its Build-Depends, the
# way Debian's build daemons build it; the packages and the build log land in $(BUILD)/chroot/.
# A run replaces $(BUILD)/chroot/ as a whole: the script writes only into a new or empty folder.
chroot-build: source
	@bash scripts/setup.sh chroot
	rm -rf -- "$(BUILD)/chroot"
	bash scripts/chroot-build.sh "$(DIST_DIR)" "$(BUILD)/chroot" "$(JOBS)"

# A release: NEWS's "Unreleased" items become release VERSION's, dated today, in NEWS, the
# AppStream file and debian/changelog; CMakeLists.txt takes the version; the commit is tagged
# vVERSION and its tarball written (scripts/version.sh).
release: export CT_RELEASE_VERSION = $(VERSION)
release:
	@bash scripts/version.sh release "$$CT_RELEASE_VERSION"
	@$(MAKE) --no-print-directory dist

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: setup
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The tests read the program's words in English, whatever the session's language; the tests of
# another language set their own.
ENGLISH = env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8

# The whole suite in the normal build, then again under ASan and UBSan (the Qt tests too), then a
# minute of each fuzzer.
test: format-check test-fast test-asan test-fuzz

test-fast: build
	@mkdir -p -m 0700 $(XDG_RUNTIME_DIR)
	$(ENGLISH) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARDTRAINER_WERROR=ON -DCARDTRAINER_QT=ON -DBUILD_TESTING=ON -DCARDTRAINER_REPLAY=ON -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@mkdir -p -m 0700 $(XDG_RUNTIME_DIR)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(ENGLISH) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The random user a hundred times longer than in test (20,000 seeds), under ASan and UBSan.
soak: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARDTRAINER_WERROR=ON -DCARDTRAINER_QT=ON -DBUILD_TESTING=ON -DCARDTRAINER_REPLAY=ON -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target monkey_tests
	CT_MONKEY_SEEDS=20000 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 14400 -R RandomUser

# libFuzzer on the RTF reader, the word pictures as both toolkits read them (the JPEG header, Qt's
# image reader) and the replay script reader, FUZZ_SECONDS each, side by side; any crash or
# sanitizer report fails.
FUZZ_SECONDS ?= 60
test-fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDTRAINER_WERROR=ON -DCARDTRAINER_QT=ON -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCARDTRAINER_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_rtf fuzz_jpeg fuzz_replay
	@bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz:
	@$(MAKE) --no-print-directory test-fuzz FUZZ_SECONDS=600

bench: build
	@bash bench/run.sh $(BUILD)

# The replay scripts' expected dumps made again by the program as it is now, with every changed
# value shown for review (tests/replay/regenerate.sh).
golden: build
	@bash tests/replay/regenerate.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
