# The everyday commands; CMake does the building.
.PHONY: all deps linux run test test-linux test-sanitize clean

all: linux

deps:
	@scripts/install-deps

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux test-sanitize

test-linux: linux
	ctest --preset linux

# The logic's tests again under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize -R '^(unit_tests|whole_runs|posix_backend)$$'

clean:
	rm -rf build
