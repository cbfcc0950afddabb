# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# The steps of a cross toolchain, sourced by tools/windows_toolchain.sh, kept apart for the next
# one: the cache folder named by the versions and the option set, a lock that lets one build at a time
# fill it, the signed fetch of Debian's qt6-base and libjpeg-turbo sources, numbered steps with a
# log each, Qt's build progress, the licence texts that travel with every package, and the link
# `current` beside the toolchains, moved to each one the script finishes.
#
# A script sets qtOptions, jpegOptions and qtPatches, then calls toolchain_cache KIND [TAG], which
# prints the toolchain file and ends the script when the cache holds it already, and with
# --fetch-only fetches the sources a build would need and ends it. Otherwise it returns holding
# the lock, with prefix, toolchain, work and logs set and an empty prefix; the script then names
# in compilers the toolchain file that libjpeg and Qt are compiled with, defines write_toolchain,
# and calls build_toolchain.

qtVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
jpegVersion=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)

# The scripts' arguments, [--fetch-only] [--qt-source FOLDER] [JOBS]: only the download of the
# sources, so that a command finds a network problem before it builds anything; the folder of a
# Qt Base source to build as it is in place of Debian's, such as one changed to relink the
# program with; and the jobs.
read_toolchain_arguments() {
    fetchOnly=
    if [ "${1:-}" = --fetch-only ]; then
        fetchOnly=yes
        shift
    fi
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
    local jpegName=jpeg-${jpegVersion//[:+~]/_}
    prefix=$cacheRoot/$qtName-$jpegName${2:+-$2}-$optionSet
    toolchain=$prefix/toolchain.cmake
    # The source packages, kept once fetched: a Qt source of the user's needs only libjpeg's.
    downloads=$cacheRoot/sources/$jpegName
    [ -n "$qtSource" ] || downloads=$cacheRoot/sources/$qtName-$jpegName
    if [ -f "$prefix/complete" ]; then
        [ -n "$fetchOnly" ] || finish_toolchain
        exit 0
    fi
    mkdir -p "$cacheRoot"
    if [ -n "$fetchOnly" ]; then
        fetch_only
        exit 0
    fi
    # One build at a time per option set: a second run waits for the first and then finds its
    # result, instead of removing the prefix the first is installing into.
    exec 9>"$prefix.lock"
    if ! flock -n 9; then
        echo "Waiting for another build of $prefix to finish" >&2
        flock 9
    fi
    if [ -f "$prefix/complete" ]; then
        finish_toolchain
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

# The packages the toolchain is built from, as apt names them.
source_packages() {
    [ -n "$qtSource" ] || echo "qt6-base=$qtVersion"
    echo "libjpeg-turbo=$jpegVersion"
}

# apt reaches the source packages through a private list of the archives that apt's
# configuration names (the machine's own), with deb-src in place of deb, and checks them against
# the archive's signed index; they stay in the cache, so that a fetch is made once. Each try is
# given a short time; an archive that has no sources is passed over.
fetch_sources() {
    mkdir -p "${downloads%/*}"
    exec 8>"$downloads.lock"
    flock 8
    if [ ! -f "$downloads/complete" ]; then
        local apt=$downloads.apt list parts
        rm -rf "$downloads" "$apt"
        mkdir -p "$downloads" "$apt/parts" "$apt/lists/partial"
        eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
        for sources in "$parts"/*.sources; do
            [ -e "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$apt/parts/${sources##*/}"
        done
        if [ -f "$list" ]; then
            sed -n 's/^deb[[:space:]]/deb-src /p' "$list" >"$apt/parts/machine.list"
        fi
        local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts"
            -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root
            -o Acquire::Retries=1 -o Acquire::http::Timeout=30 -o Acquire::https::Timeout=30)
        timeout 600 apt-get "${options[@]}" update
        # shellcheck disable=SC2046 # one word for each package
        (cd "$downloads" && timeout 1200 apt-get "${options[@]}" source --download-only \
            $(source_packages))
        rm -rf "$apt"
        touch "$downloads/complete"
    fi
    exec 8>&-
}

# --fetch-only: the sources, unless fetched already, and on failure one line that names them.
fetch_only() {
    [ -f "$downloads/complete" ] && return
    local log=$cacheRoot/logs/fetch-${downloads##*/}.log
    mkdir -p "${log%/*}"
    echo "Fetching the Debian sources of the Windows toolchain: $(source_packages | xargs)" >&2
    # In the background, as a step runs, so that a failing command ends it.
    fetch_sources >"$log" 2>&1 &
    wait $! && return
    # An index that could not be fetched is why a package cannot be found.
    local why
    why=$(grep -m 1 -E '^(E|W): Failed to fetch' "$log" || grep -m 1 '^E:' "$log" || tail -n 1 "$log")
    echo "${0##*/}: could not fetch the Debian source packages $(source_packages | xargs)" \
        "(${why:-no output}; log: $log)" >&2
    exit 1
}

# The fetched sources unpacked into the work folder, with Debian's chosen patches on Qt's.
unpack_sources() {
    fetch_sources
    cd "$work"
    dpkg-source -x "$downloads"/libjpeg-turbo_*.dsc libjpeg-turbo
    if [ -n "$qtSource" ]; then
        ln -s "$qtSource" qtbase
        return
    fi
    dpkg-source --skip-patches -x "$downloads"/qt6-base_*.dsc qtbase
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
    run_step "fetching the Debian sources" unpack_sources
    run_step "writing the toolchain file" write_toolchain
    run_step "building libjpeg" build_jpeg
    run_step "configuring Qt" configure_qt
    exec 3>&2
    run_step "building Qt" build_qt
    run_step "installing Qt" "${1:-install_qt}"
    touch "$prefix/complete"
    echo "Done: $toolchain" >&2
    finish_toolchain
}

# Prints the finished toolchain's file. One of Debian's Qt becomes `current`, the toolchain the
# windows preset builds with, through a link replaced in one rename.
finish_toolchain() {
    if [ -z "$qtSource" ]; then
        ln -sfn "${prefix##*/}" "$cacheRoot/current.$$"
        mv -T "$cacheRoot/current.$$" "$cacheRoot/current"
    fi
    echo "$toolchain"
}
