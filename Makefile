# The everyday commands; CMake does the building. Each command first installs
# what it needs, and only that (scripts/install-deps).
.PHONY: all linux run test test-linux test-sanitize test-fuzz windows \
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

# The Linux program alone, in build/linux.
linux:
	@scripts/install-deps build
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux

run: linux
	cd examples && ../build/linux/dravone

test: test-linux test-sanitize test-fuzz test-windows test-install \
	test-package-deb test-package-windows

# The program and its tests, in build/test, warnings as errors.
test-linux:
	@scripts/install-deps test
	@cmake --preset test >/dev/null
	@cmake --build --preset test
	ctest --preset test

# Every in-process test again under AddressSanitizer and UBSan.
test-sanitize:
	@scripts/install-deps test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize -L in_process

fuzz-build:
	@scripts/install-deps test
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

# Each fuzzer for a fixed number of runs over its seeds, a few seconds.
test-fuzz: fuzz-build
	ctest --preset fuzz

# Each fuzzer for a million runs (FUZZ_RUNS, FUZZ_TIME: see scripts/fuzz).
fuzz: fuzz-build
	scripts/fuzz

# build/windows/dravone.exe, dravone-check.exe and dravone-start.exe.
windows:
	@scripts/install-deps windows
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target dravone dravone-check \
		dravone-start

# The cross-built tests and the end-to-end runs, under Wine in a session of
# their own (prefix, display and server made for this run only).
test-windows:
	@scripts/install-deps test
	@cmake --preset windows-test >/dev/null
	@cmake --build --preset windows-test
	tests/wine/session ctest --preset windows-test

install: linux
	umask 022 && DRAVONE_AUTOSTART_DIR="$(AUTOSTART_DIR)" \
		DESTDIR="$(DESTDIR)" cmake --install build/linux --prefix "$(PREFIX)"

package: package-deb package-windows

# build/linux/packages/dravone_<version>_<arch>.deb
package-deb: linux
	@scripts/install-deps deb
	@rm -rf build/linux/packages
	cd build/linux && umask 022 && env -u DRAVONE_AUTOSTART_DIR cpack -G DEB

# Installs into scratch folders with `make install`, then checks the layout.
test-install: linux
	@scripts/install-deps test
	tests/packaging/install_test.sh build/linux/dravone

# Installs the package in a throwaway root, runs it, and purges it there.
test-package-deb: package-deb
	@scripts/install-deps test
	tests/packaging/deb_test.sh build/linux/packages/dravone_*.deb \
		build/linux/dravone

# The Windows installer, build/windows/dravone-setup.exe (packaging/windows).
package-windows:
	@scripts/install-deps windows
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target installer

# Installs, starts and uninstalls it under Wine, for the user and for all
# users, and with Documents moved, each in a session of its own.
# INSTALLER_TESTS picks some of them.
win = $(CURDIR)/build/windows
win_test = $(CURDIR)/build/windows-test
INSTALLER_TESTS ?= per_user all_users documents
test-package-windows: package-windows
	@scripts/install-deps test
	@cmake --preset windows-test >/dev/null
	@cmake --build --preset windows-test --target shell_probe box_reader
	for test in $(INSTALLER_TESTS); do \
	SETUP=$(win)/dravone-setup.exe DRAVONE_EXE=$(win)/dravone.exe \
	CHECKER_EXE=$(win)/dravone-check.exe STARTER_EXE=$(win)/dravone-start.exe \
	SHELL_PROBE=$(win_test)/shell_probe.exe BOX_READER=$(win_test)/box_reader.exe \
	FIRST_LIST=$(CURDIR)/packaging/windows/first-list.txt \
	WINDOWS_ICON=$(win)/icon/dravone.ico \
	SCREENSHOT_DIR=$(win_test)/screenshots \
		tests/wine/session sh tests/windows-installer/$$test.sh || exit 1; \
	done

# Micro-benchmarks of the reading path, then whole runs of the optimised
# program against wc -l and /bin/true (scripts/bench-list), and the
# checker's preview of every day of the calendar (scripts/bench-preview).
bench:
	@scripts/install-deps build bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	build/bench/dravone_micro_benchmarks
	scripts/bench-list build/bench/dravone
	scripts/bench-preview build/bench/dravone-check

clean:
	rm -rf build
