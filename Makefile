# The everyday commands; CMake does the building.
.PHONY: all deps linux run test test-linux test-sanitize windows test-windows \
	package package-windows test-package-windows bench clean

all: linux

deps:
	@scripts/install-deps

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux test-sanitize test-windows test-package-windows

test-linux: linux
	ctest --preset linux

# The logic's tests again under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize -R '^(unit_tests|whole_runs|posix_backend)$$'

windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target dravone

# The cross-built tests and the end-to-end runs, under Wine in a session of
# their own (prefix, display and server made for this run only).
test-windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	tests/wine/session ctest --preset windows

package: package-windows

# The Windows installer, build/windows/dravone-setup.exe (packaging/windows).
package-windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target installer

# Installs, starts and uninstalls it under Wine, in a session of its own.
win = $(CURDIR)/build/windows
test-package-windows: package-windows
	@cmake --build --preset windows --target shell_probe box_reader
	SETUP=$(win)/dravone-setup.exe DRAVONE_EXE=$(win)/dravone.exe \
	SHELL_PROBE=$(win)/shell_probe.exe BOX_READER=$(win)/box_reader.exe \
	EXAMPLE_LIST=$(CURDIR)/examples/dravone.txt \
		tests/wine/session sh tests/windows-installer/installer.sh

# Micro-benchmarks of the reading path, then whole runs of the optimised
# program against wc -l and /bin/true (scripts/bench-list).
bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	build/bench/dravone_micro_benchmarks
	scripts/bench-list build/bench/dravone

clean:
	rm -rf build
