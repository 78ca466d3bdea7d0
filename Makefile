# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean bench fuzz sanitize

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/quillcraft

test: build
	@mkdir -p $(BUILD_DIR)/xdg-runtime && chmod 700 $(BUILD_DIR)/xdg-runtime
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD_DIR)/xdg-runtime \
		ctest --output-on-failure -j $(JOBS)

# The whole suite again in a second build folder, under AddressSanitizer and
# UndefinedBehaviorSanitizer: any report ends the test that caused it with a
# failure (undefined behaviour aborts instead of printing and going on; leaks
# fail at exit). The environment also reaches the programs the tests start and
# the test listing CMake runs while building.
SAN_DIR ?= build-sanitize
# (g++ leaves float-to-integer overflow out of "undefined"; it is asked for on
# its own, as two former reader faults were of that kind.)
SAN_FLAGS := -fsanitize=address,undefined,float-cast-overflow \
	-fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
# Optimised lightly and with line tables only: the reports name file and line,
# and the folder builds much faster than with -O2 -g.
SAN_OPT := -O1 -g1 -DNDEBUG
SAN_ENV := ASAN_OPTIONS=detect_leaks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
sanitize: deps
	@cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(SAN_OPT)" \
		-DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" >/dev/null
	@$(SAN_ENV) cmake --build $(SAN_DIR) -j $(JOBS)
	@mkdir -p $(SAN_DIR)/xdg-runtime && chmod 700 $(SAN_DIR)/xdg-runtime
	cd $(SAN_DIR) && $(SAN_ENV) QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/$(SAN_DIR)/xdg-runtime \
		ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

# The readers of untrusted bytes under libFuzzer (clang-14, installed here
# with its libFuzzer runtime): the document reader, seeded with small saved
# documents, and the settings store, seeded with a settings file; each runs
# for FUZZ_SECONDS. Crashing inputs land in build-fuzz/.
# (Leak reports are off for the document reader: fontconfig keeps its caches
# until exit. The settings run keeps a small quarantine of freed memory: each
# run rewrites the file, and with the default quarantine the process grew by
# some 8 MB a second, towards the memory limit.)
FUZZ_SECONDS ?= 600
fuzz:
	@./scripts/install-deps.sh fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/corpus-settings
	@./build-fuzz/make_seeds build-fuzz/seeds
	cd build-fuzz && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./fuzz_docfile -max_total_time=$(FUZZ_SECONDS) \
		-rss_limit_mb=2048 -max_len=65536 -artifact_prefix=./ corpus seeds ../tests/fixtures/docfile
	cd build-fuzz && ASAN_OPTIONS=quarantine_size_mb=16 ./fuzz_settings -max_total_time=$(FUZZ_SECONDS) \
		-rss_limit_mb=2048 -max_len=4096 -artifact_prefix=./settings- corpus-settings ../fuzz/settings_seeds

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) build-fuzz
