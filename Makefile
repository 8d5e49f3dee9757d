# The everyday commands; CMake does the building.
.PHONY: all deps linux run test test-linux windows clean

all: linux

deps:
	@scripts/install-deps

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux

test-linux: linux
	ctest --preset linux

clean:
	rm -rf build
