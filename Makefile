# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Set-up and everyday commands. Each target fetches first what it downloads, the Debian packages
# it lacks and what its build and tests fetch, so that a network problem stops it before it
# builds anything; then it configures the build folder by its preset in CMakePresets.json and
# builds what it needs there.
BUILD := build
JOBS := $(shell nproc)

# The Debian packages, each named once, in sets by what needs them; a target installs the sets it
# names below.
# What configures and drives every build, the desktop's and the other platforms', and compiles
# the tool that each build runs on this machine (tools/window_facts.cpp).
BUILD_TOOL_PACKAGES := cmake make ninja-build g++
BUILD_PACKAGES := $(BUILD_TOOL_PACKAGES) pkg-config qt6-base-dev libjpeg62-turbo-dev libxcb1-dev
RUN_PACKAGES := qt6-qpa-plugins qt6-wayland fonts-dejavu-core
# A private X server under openbox, the window driven and read back: what make screenshot uses.
SESSION_PACKAGES := xvfb openbox imagemagick xdotool wmctrl x11-utils
# What the end-to-end tests add: the clipboard, the X authority and the process tools.
END_TO_END_PACKAGES := xclip xauth procps
TEST_PACKAGES := libgtest-dev weston
# What draws the pictures of assets/ again, and checks them: Qt's SVG writer for the scalable icon.
PICTURE_PACKAGES := qt6-svg-dev
# What the screen-reader tests add to a session: the session and accessibility buses, AT-SPI from
# Python, and Orca speaking through speech-dispatcher; the desktop's test and the page's share it.
SCREEN_READER_PACKAGES := dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi orca \
	speech-dispatcher
# Debian's package tools, which make the Debian package and fetch the Debian sources of the Qt
# and libjpeg that the Windows build links.
DPKG_PACKAGES := dpkg-dev debhelper
# What checks the packages: their contents and licences, the hardening of the program
# (hardening-check, in devscripts), the catalog a software centre reads (appstream-compose), and
# two builds of them against each other (diffoscope).
RELEASE_PACKAGES := file lintian desktop-file-utils appstream appstream-compose reuse git \
	devscripts diffoscope-minimal python3
BENCH_PACKAGES := libx11-dev libxdamage-dev libbenchmark-dev
# What builds Qt and libjpeg for Windows from Debian's sources, with Debian's own Qt tools.
CROSS_PACKAGES := qt6-base-dev-tools patch perl
# The Windows build: the MinGW-w64 cross compiler; Wine, its fonts and NSIS to test and package it.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
	mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 nasm python3
WINDOWS_TEST_PACKAGES := googletest wine64 wine fonts-wine nsis
# The web build: Debian's emscripten, and nothing of Qt or libjpeg (the browser shows the
# controls and decodes the pictures); Chromium, Firefox ESR and node to test it in the browser
# (npm, the package manager for the tests' puppeteer-core, comes with node on some machines and
# is installed when missing); reading the page with Orca takes the session and the screen reader
# too.
WEB_PACKAGES := emscripten python3
WEB_TEST_PACKAGES := chromium firefox-esr nodejs python3 unzip
FUZZ_PACKAGES := clang libclang-rt-14-dev

# Every time that a build or a package records is this one: the last commit's, or in an unpacked
# tarball the Debian changelog's, so that the same source makes the same bytes wherever and
# whenever it is built.
SOURCE_DATE_EPOCH ?= $(shell if [ -e .git ]; then git log -1 --format=%ct; else \
	date -d "$$(sed -n 's/^ -- .*>  //p' debian/changelog | head -n 1)" +%s; fi)
export SOURCE_DATE_EPOCH

# What `deps` installs and whether the build holds the tests, set by the target that asks.
PACKAGES = $(BUILD_PACKAGES) $(RUN_PACKAGES)
TESTING = OFF
TESTED = $(BUILD_PACKAGES) $(RUN_PACKAGES) $(SESSION_PACKAGES) $(END_TO_END_PACKAGES) \
	$(TEST_PACKAGES) $(PICTURE_PACKAGES) $(SCREEN_READER_PACKAGES)
WINDOWS_BUILT = $(BUILD_PACKAGES) $(DPKG_PACKAGES) $(CROSS_PACKAGES) $(WINDOWS_PACKAGES)
WEB_BUILT = $(BUILD_TOOL_PACKAGES) $(WEB_PACKAGES)
WEB_TESTED = $(WEB_BUILT) $(WEB_TEST_PACKAGES) $(SESSION_PACKAGES) $(SCREEN_READER_PACKAGES)
WINDOWS_TESTED = $(WINDOWS_BUILT) $(SESSION_PACKAGES) $(END_TO_END_PACKAGES) $(WINDOWS_TEST_PACKAGES)
CHECKED = $(TESTED) $(DPKG_PACKAGES) $(RELEASE_PACKAGES)
# make test installs what all its parts need at once, before it builds the first (so it builds
# through configure, not build, whose own set would win).
EVERYTHING = $(CHECKED) $(BENCH_PACKAGES) $(WINDOWS_TESTED) $(WEB_TESTED)
build check pictures: PACKAGES = $(CHECKED)
test: PACKAGES = $(EVERYTHING)
build check test pictures: TESTING = ON
package: PACKAGES = $(BUILD_PACKAGES) $(RUN_PACKAGES) $(DPKG_PACKAGES) $(RELEASE_PACKAGES)
screenshot: PACKAGES = $(BUILD_PACKAGES) $(RUN_PACKAGES) $(SESSION_PACKAGES)
bench: PACKAGES = $(BUILD_PACKAGES) $(RUN_PACKAGES) $(SESSION_PACKAGES) $(BENCH_PACKAGES)
windows: PACKAGES = $(WINDOWS_BUILT)
package-windows test-windows: PACKAGES = $(WINDOWS_TESTED)
test-windows: TESTING = ON
bench-windows: PACKAGES = $(WINDOWS_TESTED) $(BENCH_PACKAGES)
web package-web: PACKAGES = $(WEB_BUILT)
test-web bench-web: PACKAGES = $(WEB_TESTED)
test-web bench-web: TESTING = ON
fuzz: PACKAGES = $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
# What a target fetches beside its packages: the Debian sources of the Windows toolchain while it
# is not built, and the node modules of the page's tests.
FETCHES =
windows package-windows test-windows bench-windows: FETCHES = windows-sources
test-web bench-web: FETCHES = node-modules
test: FETCHES = windows-sources node-modules

.PHONY: all deps fetch configure program build run check test install package dist bench fuzz \
	screenshot pictures clean windows package-windows test-windows bench-windows web package-web \
	test-web bench-web

all: build

# Through sudo when not root; while another apt holds the package lock, it says so and waits.
# make deps alone installs what the default preset builds and tests with, as make check does, so
# that cmake --workflow --preset default runs after it.
ifeq ($(MAKECMDGOALS),deps)
PACKAGES = $(CHECKED)
endif
deps:
	@tools/install_packages.sh $(PACKAGES)

# What the target asking downloads, each ending the run with one line that names what it could
# not fetch: the Debian packages, the Debian sources of the Windows toolchain (none once it is
# built) and the node modules of the page's tests. make fetch alone fetches all that make test
# needs.
ifeq ($(MAKECMDGOALS),fetch)
PACKAGES = $(EVERYTHING)
FETCHES = windows-sources node-modules
endif
fetch: deps
	$(if $(filter windows-sources,$(FETCHES)),@tools/windows_toolchain.sh --fetch-only \
		$(if $(WINDOWS_QT_SOURCE),--qt-source $(WINDOWS_QT_SOURCE)))
	$(if $(filter node-modules,$(FETCHES)),@command -v npm >/dev/null || $(MAKE) deps PACKAGES=npm)
	$(if $(filter node-modules,$(FETCHES)),@tools/fetch_node_modules.sh $(WEB_BUILD))

# A build made for the program alone gains the tests when a target that needs them asks; one that
# holds them keeps them.
configure: fetch
	@tools/configure_preset.sh $(if $(filter ON,$(TESTING)),,--if-needed) default $(BUILD) "" \
		RelWithDebInfo -DBUILD_TESTING=$(TESTING)

# The program alone.
program: configure
	cmake --build --preset default -j $(JOBS) --target sweeplet

# Everything: the program, its tests and the corpus replays.
build: configure
	cmake --build --preset default -j $(JOBS)

run: program
	./$(BUILD)/sweeplet

# The everyday loop: the program and its tests in build/, and every test there but the two-clone
# builds of the packages, which need the toolchains that make test builds.
check: build
	ctest --preset default -j $(JOBS)

# One short benchmark run first, which fails only if the benchmarks cannot run at all; then every
# test in the ordinary build, and again built with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer in build-sanitize, where any report fails the run. The second pass
# leaves out the release tests and the compile check, which build nothing sanitized. Once the
# Windows toolchain is there, two clones build the Debian and Windows packages and compare them,
# and after the page's tests, the web package.
test: configure
	cmake --build --preset default -j $(JOBS)
	@echo "The benchmarks, once and briefly, to show they still run (their figures mean nothing here):"
	$(MAKE) bench BENCH_RUNS=2 BENCH_REPETITIONS=1
	ctest --preset default -j $(JOBS)
	tools/configure_preset.sh sanitize build-sanitize "" RelWithDebInfo
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	$(MAKE) test-windows
	@echo "The Windows benchmark, once and briefly, to show it still runs:"
	$(MAKE) bench-windows BENCH_RUNS=2
	ctest --preset reproducible-packages
	$(MAKE) test-web
	@echo "The web benchmark, once and briefly, to show it still runs:"
	$(MAKE) bench-web BENCH_RUNS=2
	ctest --preset reproducible-web

# The builds for other platforms, each by its preset in its folder: the program alone, and with
# package-* its packages, with test-* its tests run there, and with bench-web the benchmark.
#
# The Windows build in build-windows/: sweeplet.exe, and with test-windows its tests, run under
# Wine. The first run builds the static Qt and libjpeg it links into the user's cache (how long it
# takes: docs/building.md); later runs find them there.
# WINDOWS_QT_SOURCE=FOLDER builds and links the Qt of that folder, a Qt Base source you may have
# changed, instead of Debian's; a build of another Qt is configured afresh. package-windows makes
# the source tarball beside the zip and the installer.
WINDOWS_BUILD := build-windows
windows package-windows test-windows: PLATFORM = windows
TOOLCHAIN_windows = toolchain=$$(tools/windows_toolchain.sh \
	$(if $(WINDOWS_QT_SOURCE),--qt-source $(WINDOWS_QT_SOURCE)) $(JOBS)) &&
CONFIGURE_windows = $(CURDIR)/cmake/WindowsToolchain.cmake RelWithDebInfo \
	-DSWEEPLET_WINDOWS_TOOLCHAIN=$$toolchain
PACKAGED_windows = cmake --build --preset windows --target dist && \
	cmake --build --preset windows --target package_windows
# The web build in build-web/: sweeplet.html with sweeplet.js and sweeplet.wasm, built by Debian's
# emscripten with the layer's browser backend, which makes the window of the page's own elements;
# package-web zips it as build-web/sweeplet-VERSION-web.zip, and test-web runs its tests in
# headless Chromium. bench-web measures what the page transfers and its first frame, over
# loopback and slower links. A build-web configured otherwise, as with Qt for WebAssembly, is
# configured afresh. Its preset builds for speed: gzipped the code is as small as the smallest
# emscripten makes (the page waits for both its bytes and its start), and the window is built in
# a fifth less time. It gives emcc's JavaScript tools Debian's node modules (NODE_PATH), which a
# node of another build on PATH does not search.
WEB_BUILD := build-web
web package-web test-web bench-web: PLATFORM = web
CONFIGURE_web = /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake Release \
	$(if $(filter bench-web,$@),-DSWEEPLET_BENCH=ON)
PACKAGED_web = cmake --build --preset web --target package_web
windows package-windows test-windows web package-web test-web bench-web: fetch
	$(TOOLCHAIN_$(PLATFORM)) tools/configure_preset.sh $(if $(filter ON,$(TESTING)),,--if-needed) \
		$(PLATFORM) build-$(PLATFORM) $(CONFIGURE_$(PLATFORM)) -DBUILD_TESTING=$(TESTING)
	cmake --build --preset $(PLATFORM) -j $(JOBS) $(if $(filter ON,$(TESTING)),,--target sweeplet)
	$(if $(filter package-%,$@),$(PACKAGED_$(PLATFORM)))
	$(if $(filter test-%,$@),ctest --preset $(PLATFORM) -j $(JOBS))
	$(if $(filter bench-web,$@),NODE_PATH=$(WEB_BUILD)/tests/web/node_modules \
		SWEEPLET_SCRATCH=$(CURDIR)/$(WEB_BUILD)/tests/web/scratch \
		timeout 3600 node bench/web_bench.js $(WEB_BUILD) $(BENCH_RUNS))

# Installs under CMAKE_INSTALL_PREFIX (/usr/local unless configured otherwise); DESTDIR stages.
install: program
	cmake --build $(BUILD) -j $(JOBS) --target compressed_pages
	cmake --install $(BUILD)

# The Debian source package and the binary packages in build/, built by dpkg-buildpackage from
# debian/ with Debian's build flags: the program's dependencies taken from the libraries it links,
# its debug symbols in sweeplet-dbgsym, and a SHA256SUMS of them.
package: fetch
	tools/debian_package.sh . $(BUILD) $(JOBS)

# The source tarball build/sweeplet-VERSION.tar.gz, of the files committed at HEAD, which only
# a git clone knows.
dist:
	@[ -e .git ] || \
		{ echo "make dist makes the tarball from git, so it needs a git clone of sweeplet;" \
			"this folder is none (an unpacked tarball, perhaps)"; exit 1; }
	$(MAKE) configure
	cmake --build $(BUILD) --target dist

# First frame and peak memory against a bare Qt and a bare Xlib window, and the in-process
# benchmarks, in a Release build of their own; make bench BENCH_RUNS=2 takes a quick look.
BENCH_RUNS ?= 20
export BENCH_REPETITIONS
BENCH_CONFIGURE := tools/configure_preset.sh bench build-bench "" Release
bench: fetch
	$(BENCH_CONFIGURE)
	cmake --build --preset bench -j $(JOBS)
	bench/run.sh build-bench $(BENCH_RUNS)

# The Windows build's first frame under Wine against a bare Qt window built with the same Qt,
# measured by the Linux bench's meter, and the size of sweeplet.exe. The Windows build holds the
# Qt floor only while it is measured.
bench-windows: fetch
	$(BENCH_CONFIGURE)
	cmake --build --preset bench -j $(JOBS) --target first_frame
	$(MAKE) windows
	cmake -S . -B $(WINDOWS_BUILD) -DSWEEPLET_BENCH=ON >/dev/null
	status=0; cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target sweeplet qt_floor && \
		bench/windows.sh build-bench $(WINDOWS_BUILD) $(BENCH_RUNS) || status=$$?; \
		cmake -S . -B $(WINDOWS_BUILD) -DSWEEPLET_BENCH=OFF >/dev/null; exit $$status

# Fuzzes each reader for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600). New inputs gather in
# build-fuzz/corpus; an input that crashes a reader lands in build-fuzz/crashes, and belongs in
# fuzz/corpus/ once fixed, with its outcome in fuzz/DefinitionOutcomes.txt if it is a definition.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := definition jpeg bitmap
fuzz: fetch
	tools/configure_preset.sh fuzz build-fuzz "" RelWithDebInfo
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/crashes
	for target in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$target; \
		QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
			build-fuzz/fuzz/$${target}_fuzzer -max_total_time=$(FUZZ_SECONDS) \
			-artifact_prefix=build-fuzz/crashes/$$target- \
			build-fuzz/corpus/$$target fuzz/corpus/$$target \
			$$(ls -d build-fuzz/fuzz/corpus/$$target 2>/dev/null) || exit 1; \
	done

# The README's picture of the window, or another file: make screenshot SCREENSHOT=look.png
SCREENSHOT ?= docs/screenshot.png
screenshot: program
	cmake --build $(BUILD) -j $(JOBS) --target window_facts
	tools/screenshot.sh $(BUILD)/sweeplet $(SCREENSHOT)

# Draws the pictures in assets/ again, with the tool that a test of the build checks them with;
# Qt's runtime folder is one of its own, which goes with it.
pictures: configure
	cmake --build $(BUILD) --target make_pictures
	runtime=$$(mktemp -d) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$$runtime \
		$(BUILD)/tools/make_pictures assets; status=$$?; rm -rf "$$runtime"; exit $$status

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-bench $(WINDOWS_BUILD) $(WEB_BUILD)
