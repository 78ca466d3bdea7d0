# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean bench fuzz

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

bench: build
	@for b in $(BUILD_DIR)/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

# The document reader under libFuzzer (clang-14), seeded with small saved
# documents; runs for FUZZ_SECONDS. Crashing inputs land in build-fuzz/.
# (Leak reports are off: fontconfig keeps its caches until exit.)
FUZZ_SECONDS ?= 600
fuzz:
	@CC=clang-14 CXX=clang++-14 cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus build-fuzz/seeds
	@./build-fuzz/make_seeds build-fuzz/seeds
	cd build-fuzz && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./fuzz_docfile -max_total_time=$(FUZZ_SECONDS) \
		-rss_limit_mb=2048 -max_len=65536 -artifact_prefix=./ corpus seeds ../tests/fixtures/docfile

clean:
	rm -rf $(BUILD_DIR) build-fuzz
