# The everyday commands; CMake does the building.
.PHONY: all deps linux run test test-linux test-sanitize test-fuzz windows \
	test-windows bench fuzz fuzz-build clean

all: linux

deps:
	@scripts/install-deps

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux test-sanitize test-fuzz test-windows

test-linux: linux
	ctest --preset linux

# The logic's tests again under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize -R '^(unit_tests|whole_runs|posix_backend)$$'

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

# Each fuzzer for a fixed number of runs over its seeds, a few seconds.
test-fuzz: fuzz-build
	ctest --preset fuzz

# Each fuzzer for a million runs (FUZZ_RUNS, FUZZ_TIME: see scripts/fuzz).
fuzz: fuzz-build
	scripts/fuzz

windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target dravone

# The cross-built tests and the end-to-end runs, under Wine in a session of
# their own (prefix, display and server made for this run only).
test-windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	tests/wine/session ctest --preset windows

# Micro-benchmarks of the reading path, then whole runs of the optimised
# program against wc -l and /bin/true (scripts/bench-list).
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	build/bench/dravone_micro_benchmarks
	scripts/bench-list build/bench/dravone

clean:
	rm -rf build
