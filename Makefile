# The everyday commands; CMake does the building.
.PHONY: all deps linux run test test-linux test-sanitize test-fuzz windows \
	test-windows install package package-deb package-windows test-install \
	test-package-deb test-package-windows bench fuzz fuzz-build clean

# `make install`: under PREFIX, staged under DESTDIR when set. The login
# entry goes where every desktop reads it for all users; a per-user install
# sets AUTOSTART_DIR=~/.config/autostart. Installs and packages run with
# umask 022: the folders they make are then readable by every user, whatever
# the caller's umask.
PREFIX ?= /usr/local
AUTOSTART_DIR ?= /etc/xdg/autostart

all: linux

deps:
	@scripts/install-deps

linux: deps
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux test-sanitize test-fuzz test-windows test-install \
	test-package-deb test-package-windows

test-linux: linux
	ctest --preset linux

# Every in-process test again under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize -L in_process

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

install: linux
	@cmake --preset linux -DDRAVONE_AUTOSTART_DIR="$(AUTOSTART_DIR)" >/dev/null
	umask 022 && DESTDIR="$(DESTDIR)" cmake --install build/linux --prefix "$(PREFIX)"

package: package-deb package-windows

# build/linux/packages/dravone_<version>_<arch>.deb
package-deb: linux
	@cmake --preset linux -DDRAVONE_AUTOSTART_DIR=/etc/xdg/autostart >/dev/null
	@rm -rf build/linux/packages
	cd build/linux && umask 022 && cpack -G DEB

# Installs into scratch folders with `make install`, then checks the layout.
test-install: linux
	tests/packaging/install_test.sh build/linux/dravone

# Installs the package on this machine with dpkg, runs it, and purges it.
test-package-deb: package-deb
	tests/packaging/deb_test.sh build/linux/packages/dravone_*.deb \
		build/linux/dravone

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
