#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Builds, once per machine, the static Qt and libjpeg for 64-bit Windows that the Windows build
# links, from the Debian source packages of the very versions the Linux build uses, into the
# user's cache, and prints the path of the CMake toolchain file that leads to them. Progress goes
# to standard error; a later run finds the cache and only prints the path. With --qt-source, Qt is
# built from that folder as it is, a Qt source you may have changed, into a cache folder named
# after the folder's content.
#
#   tools/windows_toolchain.sh [--qt-source FOLDER] [JOBS]
set -euo pipefail

qtSource=
if [ "${1:-}" = --qt-source ]; then
    if [ -z "${2:-}" ] || [ ! -f "$2/CMakeLists.txt" ] || [ ! -d "$2/src/corelib" ]; then
        echo "windows_toolchain.sh: --qt-source needs the folder of a Qt Base source" \
            "(one with CMakeLists.txt and src/corelib/), not \"${2:-}\"" >&2
        exit 2
    fi
    qtSource=$(cd "$2" && pwd)
    shift 2
fi
jobs=${1:-$(nproc)}
target=x86_64-w64-mingw32
qtVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
jpegVersion=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)

# Only what a Widgets program and its tests need; Qt's bundled libraries instead of the system's,
# which have no Windows build here. The Debian source lacks the tablet header, and with Direct2D
# off the windows plugin links only without DirectWrite.
qtOptions=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DINPUT_opengl=no
)
for feature in network sql dbus printsupport concurrent xml opengl vulkan zstd icu jpeg gif \
    system_zlib system_png system_pcre2 system_harfbuzz system_freetype system_doubleconversion \
    tabletevent direct2d directwrite; do
    qtOptions+=(-DFEATURE_$feature=OFF)
done
jpegOptions=(-DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF)
# Debian's security and upstream fixes; its other patches serve its Linux packaging.
qtPatches='^(cve-|upstream_)'

optionSet=$(printf '%s\n' "${qtOptions[@]}" "${jpegOptions[@]}" "$qtPatches" | sha256sum | cut -c1-12)
cacheRoot=${XDG_CACHE_HOME:-$HOME/.cache}/sweeplet/windows
prefix=$cacheRoot/qt-${qtVersion//[:+~]/_}-jpeg-${jpegVersion//[:+~]/_}-$optionSet
if [ -n "$qtSource" ]; then
    echo "Reading the content of $qtSource" >&2
    sourceSet=$(cd "$qtSource" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum |
        sha256sum | cut -c1-12)
    prefix=$cacheRoot/qt-source-$sourceSet-jpeg-${jpegVersion//[:+~]/_}-$optionSet
fi
toolchain=$prefix/toolchain.cmake
if [ -f "$prefix/complete" ]; then
    echo "$toolchain"
    exit 0
fi

logs=$cacheRoot/logs
work=$cacheRoot/work-$$
mkdir -p "$logs"
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
trap 'rm -rf "$work"' EXIT

steps=6
step=0
log=
run_step() { # title, then the command
    step=$((step + 1))
    log=$logs/$step-${1// /-}.log
    echo "[$step/$steps] $1 (log: $log)" >&2
    shift
    if ! "$@" >"$log" 2>&1; then
        echo "FAILED at step $step; the end of its log, $log:" >&2
        tail -n 20 "$log" >&2
        rm -rf "$prefix"
        exit 1
    fi
}

# apt reaches the source packages through a private list of the machine's own archives, with
# deb-src in place of deb, and checks them against the archive's signed index.
fetch_sources() {
    local apt=$work/apt
    mkdir -p "$apt/parts" "$apt/lists/partial"
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -e "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$apt/parts/${sources##*/}"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/parts/machine.list"
    fi
    local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
        -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
    timeout 600 apt-get "${options[@]}" update
    cd "$work"
    if [ -n "$qtSource" ]; then
        timeout 1200 apt-get "${options[@]}" source --download-only "libjpeg-turbo=$jpegVersion"
        dpkg-source -x libjpeg-turbo_*.dsc libjpeg-turbo
        ln -s "$qtSource" qtbase
        return
    fi
    timeout 1200 apt-get "${options[@]}" source --download-only \
        "qt6-base=$qtVersion" "libjpeg-turbo=$jpegVersion"
    dpkg-source --skip-patches -x qt6-base_*.dsc qtbase
    dpkg-source -x libjpeg-turbo_*.dsc libjpeg-turbo
    grep -E "$qtPatches" qtbase/debian/patches/series | while read -r patch; do
        echo "applying $patch"
        patch -d qtbase -p1 --forward <"qtbase/debian/patches/$patch"
    done
}

write_toolchain() {
    cat >"$toolchain" <<EOF
# Made by sweeplet's tools/windows_toolchain.sh: MinGW-w64 for 64-bit Windows, with the static Qt
# and libjpeg beside this file and Debian's own Qt host tools.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER $target-gcc-posix)
set(CMAKE_CXX_COMPILER $target-g++-posix)
set(CMAKE_RC_COMPILER $target-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$target $prefix)
set(CMAKE_PREFIX_PATH $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
EOF
}

build_jpeg() {
    cmake -S "$work/libjpeg-turbo" -B "$work/jpeg-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${jpegOptions[@]}"
    cmake --build "$work/jpeg-build" --parallel "$jobs"
    cmake --install "$work/jpeg-build"
}

configure_qt() {
    cmake -S "$work/qtbase" -B "$work/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qtOptions[@]}"
}

# Ninja's [done/total] lines become a percentage on standard error, one line per tenth.
build_qt() {
    cmake --build "$work/qt-build" --parallel "$jobs" | tee -a "$log" |
        awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ { tenth = int(10 * $2 / $3);
            if (tenth > shown) { shown = tenth; printf "      Qt %d%%\n", 10 * tenth > "/dev/stderr" } }' \
            2>&3 >/dev/null
}

install_qt() {
    cmake --install "$work/qt-build"
    # Qt's and libjpeg-turbo's licence texts travel with every Windows package.
    mkdir -p "$prefix/licenses/qtbase" "$prefix/licenses/libjpeg-turbo"
    cp "$work/qtbase/LICENSES/"* "$work/qtbase/debian/copyright" "$prefix/licenses/qtbase/"
    cp "$work/libjpeg-turbo/LICENSE.md" "$work/libjpeg-turbo/README.ijg" \
        "$work/libjpeg-turbo/debian/copyright" "$prefix/licenses/libjpeg-turbo/"
    if [ -n "$qtSource" ]; then
        echo "qt6-base $qtVersion, changed: built from $qtSource (content $sourceSet)" >"$prefix/sources"
    else
        echo "qt6-base $qtVersion" >"$prefix/sources"
    fi
    echo "libjpeg-turbo $jpegVersion" >>"$prefix/sources"
}

echo "Building Qt $qtVersion and libjpeg-turbo $jpegVersion for 64-bit Windows into $prefix" \
    "(once per machine; about 4 minutes on 15 cores, 20 on 2)" >&2
run_step "fetching the Debian sources" fetch_sources
run_step "writing the toolchain file" write_toolchain
run_step "building libjpeg" build_jpeg
run_step "configuring Qt" configure_qt
exec 3>&2
run_step "building Qt" build_qt
run_step "installing Qt" install_qt
touch "$prefix/complete"
echo "Done: $toolchain" >&2
echo "$toolchain"
