# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# The steps of a cross toolchain, sourced by tools/windows_toolchain.sh, kept apart for the next
# one: the cache folder named by the versions and the option set, a lock that lets one build at a time
# fill it, the signed fetch of Debian's qt6-base and libjpeg-turbo sources, numbered steps with a
# log each, Qt's build progress and the licence texts that travel with every package.
#
# A script sets qtOptions, jpegOptions and qtPatches, then calls toolchain_cache KIND [TAG], which
# prints the toolchain file and ends the script when the cache holds it already. Otherwise it
# returns holding the lock, with prefix, toolchain, work and logs set and an empty prefix; the
# script then names in compilers the toolchain file that libjpeg and Qt are compiled with,
# defines write_toolchain, and calls build_toolchain.

qtVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
jpegVersion=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)

# The scripts' arguments, [--qt-source FOLDER] [JOBS]: the folder of a Qt Base source to build as
# it is in place of Debian's, such as one changed to relink the program with, and the jobs.
read_toolchain_arguments() {
    qtSource=
    if [ "${1:-}" = --qt-source ]; then
        if [ -z "${2:-}" ] || [ ! -f "$2/CMakeLists.txt" ] || [ ! -d "$2/src/corelib" ]; then
            echo "${0##*/}: --qt-source needs the folder of a Qt Base source" \
                "(one with CMakeLists.txt and src/corelib/), not \"${2:-}\"" >&2
            exit 2
        fi
        qtSource=$(cd "$2" && pwd)
        shift 2
    fi
    jobs=${1:-$(nproc)}
}

toolchain_cache() { # kind (the cache's folder), then a tag for the folder's name (optional)
    local optionSet
    optionSet=$(printf '%s\n' "${qtOptions[@]}" "${jpegOptions[@]}" "$qtPatches" | sha256sum |
        cut -c1-12)
    cacheRoot=${XDG_CACHE_HOME:-$HOME/.cache}/sweeplet/$1
    local qtName=qt-${qtVersion//[:+~]/_}
    if [ -n "$qtSource" ]; then
        echo "Reading the content of $qtSource" >&2
        sourceSet=$(cd "$qtSource" && find . -type f -print0 | LC_ALL=C sort -z |
            xargs -0 sha256sum | sha256sum | cut -c1-12)
        qtName=qt-source-$sourceSet
    fi
    prefix=$cacheRoot/$qtName-jpeg-${jpegVersion//[:+~]/_}${2:+-$2}-$optionSet
    toolchain=$prefix/toolchain.cmake
    if [ -f "$prefix/complete" ]; then
        echo "$toolchain"
        exit 0
    fi
    mkdir -p "$cacheRoot"
    # One build at a time per option set: a second run waits for the first and then finds its
    # result, instead of removing the prefix the first is installing into.
    exec 9>"$prefix.lock"
    if ! flock -n 9; then
        echo "Waiting for another build of $prefix to finish" >&2
        flock 9
    fi
    if [ -f "$prefix/complete" ]; then
        echo "$toolchain"
        exit 0
    fi
    logs=$cacheRoot/logs/${prefix##*/}
    work=$cacheRoot/work-$$
    rm -rf "$prefix" "$work" "$logs"
    mkdir -p "$prefix" "$work" "$logs"
    trap 'rm -rf "$work"' EXIT
}

step=0
log=
# Runs one step with its output in a log of its own. The step runs in a background subshell, so
# that a failing command inside it ends it (set -e does not act inside an `if`).
run_step() { # title, then the command
    step=$((step + 1))
    log=$logs/$step-${1// /-}.log
    echo "[$step/$steps] $1 (log: $log)" >&2
    shift
    "$@" >"$log" 2>&1 &
    if ! wait $!; then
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

build_jpeg() {
    cmake -S "$work/libjpeg-turbo" -B "$work/jpeg-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$compilers" -DCMAKE_INSTALL_PREFIX="$prefix" "${jpegOptions[@]}"
    cmake --build "$work/jpeg-build" --parallel "$jobs"
    cmake --install "$work/jpeg-build"
}

configure_qt() {
    cmake -S "$work/qtbase" -B "$work/qt-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$compilers" \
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
    # Qt's and libjpeg-turbo's licence texts travel with every package.
    mkdir -p "$prefix/licenses/qtbase" "$prefix/licenses/libjpeg-turbo"
    cp "$work/qtbase/LICENSES/"* "$work/qtbase/debian/copyright" "$prefix/licenses/qtbase/"
    cp "$work/libjpeg-turbo/LICENSE.md" "$work/libjpeg-turbo/README.ijg" \
        "$work/libjpeg-turbo/debian/copyright" "$prefix/licenses/libjpeg-turbo/"
    if [ -n "$qtSource" ]; then
        echo "qt6-base $qtVersion, changed: built from $qtSource (content $sourceSet)" \
            >"$prefix/sources"
    else
        echo "qt6-base $qtVersion" >"$prefix/sources"
    fi
    echo "libjpeg-turbo $jpegVersion" >>"$prefix/sources"
}

# The steps of every toolchain, in order; Qt is installed by the step named (install_qt unless
# the toolchain adds to it).
build_toolchain() { # install step
    steps=6
    run_step "fetching the Debian sources" fetch_sources
    run_step "writing the toolchain file" write_toolchain
    run_step "building libjpeg" build_jpeg
    run_step "configuring Qt" configure_qt
    exec 3>&2
    run_step "building Qt" build_qt
    run_step "installing Qt" "${1:-install_qt}"
    touch "$prefix/complete"
    echo "Done: $toolchain" >&2
    echo "$toolchain"
}
