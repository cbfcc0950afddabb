# Set-up and everyday commands. Each target installs the Debian packages it lacks, configures
# CMake in build/ and builds what it needs.
BUILD := build
JOBS := $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
export DEBIAN_FRONTEND := noninteractive

PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev \
	libgtest-dev fonts-dejavu-core xvfb xauth xdotool xclip imagemagick openbox wmctrl x11-utils

.PHONY: all deps configure build run test screenshot pictures clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "installing:" $$missing; \
		$(SUDO) apt-get update -qq && $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/sweeplet

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's picture of the window.
screenshot: build
	tools/screenshot.sh $(BUILD)/sweeplet docs/screenshot.png

# Draws the pictures in assets/ again.
pictures: configure
	cmake --build $(BUILD) --target make_pictures
	QT_QPA_PLATFORM=offscreen $(BUILD)/make_pictures assets

clean:
	rm -rf $(BUILD)
