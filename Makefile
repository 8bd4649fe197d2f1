# cardtrainer: `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
export XDG_RUNTIME_DIR ?= /tmp/runtime-$(shell id -u)

.PHONY: all setup configure build run test test-fast test-asan test-fuzz format format-check bench soak fuzz package clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/cardtrainer

# A Debian package of the installed program: $(BUILD)/cardtrainer_<version>_<arch>.deb
package: build
	@cmake --build $(BUILD) --target package

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: setup
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The whole suite in the normal build, then again under ASan and UBSan (the Qt tests too), then a
# minute of each fuzzer.
test: format-check test-fast test-asan test-fuzz

test-fast: build
	@mkdir -p -m 0700 $(XDG_RUNTIME_DIR)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARDTRAINER_QT=ON -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@mkdir -p -m 0700 $(XDG_RUNTIME_DIR)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The random user a hundred times longer than in test (20,000 seeds), under ASan and UBSan.
soak: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARDTRAINER_QT=ON -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target monkey_tests
	CT_MONKEY_SEEDS=20000 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 14400 -R RandomUser

# libFuzzer on the RTF reader, the JPEG size reader and the replay script reader, FUZZ_SECONDS
# each, side by side; any crash or sanitizer report fails.
FUZZ_SECONDS ?= 60
test-fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDTRAINER_QT=OFF -DCARDTRAINER_BENCH=OFF \
		-DCARDTRAINER_SANITIZE=ON -DCARDTRAINER_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_rtf fuzz_jpeg fuzz_replay
	@bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz:
	@$(MAKE) --no-print-directory test-fuzz FUZZ_SECONDS=600

bench: build
	@bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
