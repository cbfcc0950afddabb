#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Builds, once per machine, the static Qt and libjpeg for 64-bit Windows that the Windows build
# links, from the Debian source packages of the very versions the Linux build uses, into the
# user's cache, and prints the path of the CMake toolchain file that leads to them. Progress goes
# to standard error; a later run finds the cache and only prints the path, and one started while
# another builds waits for it. With --qt-source, Qt is built from that folder as it is, a Qt source
# you may have changed, into a cache folder named after the folder's content. The toolchain of
# Debian's Qt is linked as current/ in the cache, where the windows preset finds it. With
# --fetch-only it fetches the sources a build would need, and nothing when the toolchain is built.
#
#   tools/windows_toolchain.sh [--fetch-only] [--qt-source FOLDER] [JOBS]
set -euo pipefail

target=x86_64-w64-mingw32
. "$(dirname "$0")/toolchain_lib.sh"
read_toolchain_arguments "$@"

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

toolchain_cache windows
compilers=$toolchain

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

echo "Building Qt $qtVersion and libjpeg-turbo $jpegVersion for 64-bit Windows into $prefix" \
    "(once per machine; about 4 minutes on 15 cores, 20 on 2)" >&2
build_toolchain
