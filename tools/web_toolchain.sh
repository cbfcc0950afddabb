#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Builds, once per machine, the static Qt and libjpeg for WebAssembly that the web build links,
# from the Debian source packages of the very versions the Linux build uses, with Debian's own
# emscripten, into the user's cache, and prints the path of the CMake toolchain file that leads to
# them. Progress goes to standard error; a later run finds the cache and only prints the path, and
# one started while another builds waits for it.
#
#   tools/web_toolchain.sh [--qt-source FOLDER] [JOBS]
#
# SWEEPLET_WEB_QT_OFF names further Qt features to leave out (a cache of its own), for measuring
# what each saves.
set -euo pipefail

. "$(dirname "$0")/toolchain_lib.sh"
read_toolchain_arguments "$@"
emscriptenVersion=$(dpkg-query -W -f='${Version}' emscripten)
emscriptenCMake=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Only what a Widgets program and its tests need, with Qt's bundled libraries, without threads,
# and optimised for size, which draws the same pixels. Qt draws its wasm windows with WebGL, so
# OpenGL stays.
qtOptions=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
)
# What the program never uses, which the page would otherwise carry: widgets, models, dialogs,
# text and image formats, calendars, and the style sheets, animations and gestures it has no use
# for (together 0.70 MB of the 4.23 MB the page transferred gzipped). Each switch is one Qt 6.4
# builds without; the image formats for drag cursors (xpm), the file system and undo models
# that Qt's own headers take for granted, and the slider the scroll bars are made of stay.
unused=(
    treewidget listwidget tablewidget commandlinkbutton datetimeedit textbrowser splashscreen
    splitter formlayout lcdnumber spinbox tabbar tabwidget combobox fontcombobox toolbox
    dockwidget mdiarea statusbar progressbar graphicsview graphicseffect syntaxhighlighter
    sizegrip calendarwidget keysequenceedit colordialog filedialog fontdialog progressdialog
    inputdialog errormessage wizard listview tableview treeview datawidgetmapper columnview
    completer fscompleter undoview textmarkdownreader textmarkdownwriter textodfwriter
    standarditemmodel movie imageformat_ppm imageformat_xbm image_heuristic_mask pdf
    systemtrayicon sessionmanager jalalicalendar islamiccivilcalendar transposeproxymodel
    concatenatetablesproxymodel identityproxymodel sortfilterproxymodel stringlistmodel
    commandlineparser animation gestures scroller style_stylesheet cssparser imageformatplugin
)
for feature in network sql dbus printsupport concurrent xml vulkan zstd icu jpeg gif thread \
    system_zlib system_png system_pcre2 system_harfbuzz system_freetype system_doubleconversion \
    "${unused[@]}" ${SWEEPLET_WEB_QT_OFF:-}; do
    qtOptions+=(-DFEATURE_$feature=OFF)
done
qtOptions+=(-DFEATURE_optimize_size=ON)
# No SIMD: emscripten calls its target x86, for which libjpeg-turbo would assemble x86 code.
jpegOptions=(-DCMAKE_BUILD_TYPE=MinSizeRel -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF)
# Debian's security and upstream fixes; its other patches serve its Linux packaging.
qtPatches='^(cve-|upstream_)'

toolchain_cache web "emscripten-${emscriptenVersion//[:+~]/_}"
emsdk=$prefix/emsdk
compilers=$prefix/emscripten.cmake
export EMSDK=$emsdk

# Qt asks for an emscripten SDK folder whose configuration names the folder emcc lies in: a
# stand-in holds wrappers of Debian's emcc. The wrappers let emcc's JavaScript tools find the
# modules Debian keeps in /usr/share/nodejs, which a node built elsewhere does not search. node
# runs the try-run checks of a configure without its fetch(), with which emscripten's loader
# fails to read a .wasm from a file.
write_toolchain() {
    mkdir -p "$emsdk/bin"
    echo "EMSCRIPTEN_ROOT = 'bin'" >"$emsdk/.emscripten"
    for tool in emcc em++ emar emranlib; do
        printf '#!/bin/sh\nNODE_PATH=/usr/share/nodejs exec /usr/bin/%s "$@"\n' "$tool" \
            >"$emsdk/bin/$tool"
        chmod +x "$emsdk/bin/$tool"
    done
    cat >"$compilers" <<EOF
# Made by sweeplet's tools/web_toolchain.sh: Debian's emscripten $emscriptenVersion through the
# wrappers in emsdk/, for the libraries beside this file.
set(ENV{EMSDK} $emsdk)
set(CMAKE_C_COMPILER $emsdk/bin/emcc)
set(CMAKE_CXX_COMPILER $emsdk/bin/em++)
set(CMAKE_AR $emsdk/bin/emar CACHE FILEPATH "")
set(CMAKE_RANLIB $emsdk/bin/emranlib CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node;--no-experimental-fetch)
include($emscriptenCMake)
list(APPEND CMAKE_FIND_ROOT_PATH $prefix)
EOF
    cat >"$toolchain" <<EOF
# Made by sweeplet's tools/web_toolchain.sh: the static Qt and libjpeg for WebAssembly beside this
# file, with Debian's own Qt host tools.
set(ENV{EMSDK} $emsdk)
set(QT_CHAINLOAD_TOOLCHAIN_FILE $compilers)
include($prefix/lib/cmake/Qt6/qt.toolchain.cmake)
EOF
}

# With the licence texts of the fonts that Qt puts into every wasm program.
install_web_qt() {
    install_qt
    mkdir -p "$prefix/licenses/fonts"
    cp "$work/qtbase/src/3rdparty/wasm/DEJAVU-LICENSE" "$work/qtbase/src/3rdparty/wasm/VERA-LICENSE" \
        "$prefix/licenses/fonts/"
}

echo "Building Qt $qtVersion and libjpeg-turbo $jpegVersion for WebAssembly into $prefix" \
    "(once per machine; about 10 minutes on 15 cores)" >&2
build_toolchain install_web_qt
