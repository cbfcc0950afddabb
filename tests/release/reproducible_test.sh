#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Anyone can check that a package was built from the source it names: two clones of the commit at
# HEAD, the second in a longer folder, with older file times, checked out and built under another
# umask, time zone and locale, build the packages at the same time, and every file they publish
# comes out the same, byte for byte. Where one differs, diffoscope says how.
#
#   tests/release/reproducible_test.sh SOURCE_CLONE packages|web
#
# packages: the Debian source and binary packages (make package), the Windows program, zip,
# installer, source tarball and bill of materials (make package-windows). web: the web zip and
# the page's program (make package-web).
set -euo pipefail
source=$1
part=$2
# The toolchains are built once into the user's cache, which both builds share.
cache=${XDG_CACHE_HOME:-$HOME/.cache}
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
jobs=$(($(nproc) < 6 ? 1 : 3))

version=$(sed -n 's/^project(sweeplet VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
architecture=$(dpkg --print-architecture)
case $part in
packages)
    targets=(package package-windows)
    files=("build/sweeplet_${package_version}_$architecture.deb"
        "build/sweeplet-dbgsym_${package_version}_$architecture.deb"
        "build/sweeplet_$package_version.dsc" "build/sweeplet_$package_version.debian.tar.xz"
        "build/sweeplet_$version.orig.tar.gz" build/SHA256SUMS
        build-windows/sweeplet.exe build-windows/sweeplet.exe.debug
        "build-windows/sweeplet-$version-win64.zip" "build-windows/sweeplet-$version-win64-setup.exe"
        "build-windows/sweeplet-$version.tar.gz" "build-windows/sweeplet-$version-win64.spdx.json"
        build-windows/SHA256SUMS)
    ;;
web)
    targets=(package-web)
    files=("build-web/sweeplet-$version-web.zip" "build-web/sweeplet-$version-web.spdx.json"
        build-web/SHA256SUMS build-web/sweeplet.wasm build-web/sweeplet.js)
    ;;
*)
    echo "usage: $0 SOURCE_CLONE packages|web" >&2
    exit 2
    ;;
esac

commit=$(git -C "$source" rev-parse HEAD)
first=$work/one/sweeplet
second=$work/a-folder-with-a-longer-name/and/one/more/level/sweeplet
# Checked out under its own umask, and built under it.
clone() { # folder umask
    (umask "$2" && git clone -q "$source" "$1" && git -C "$1" checkout -q --detach "$commit")
}
clone "$first" 022
clone "$second" 077
find "$second" -path "$second/.git" -prune -o -exec touch -h -d '2001-02-03 04:05:06' {} +

# Each build finds its time in its own clone, as a user's would: none is given to it, nor the
# settings of a make that runs this test.
build() { # clone umask time-zone locale
    (cd "$1" && umask "$2" &&
        env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u LANG -u LANGUAGE \
            TZ="$3" LC_ALL="$4" XDG_CACHE_HOME="$cache" \
            timeout 3000 make "${targets[@]}" JOBS=$jobs >"$1.log" 2>&1)
}
build "$first" 022 UTC C.UTF-8 &
one=$!
build "$second" 077 Pacific/Kiritimati POSIX &
two=$!
status=0
wait $one || status=$?
wait $two || status=$((status + $?))
if [ "$status" -ne 0 ]; then
    for clone in "$first" "$second"; do
        echo "The build in $clone ended so:"
        tail -n 30 "$clone.log"
    done
    exit 1
fi

for file in "${files[@]}"; do
    if [ ! -f "$first/$file" ] || [ ! -f "$second/$file" ]; then
        check "both builds made $file" false
        continue
    fi
    one_sum=$(sha256sum <"$first/$file" | cut -d' ' -f1)
    two_sum=$(sha256sum <"$second/$file" | cut -d' ' -f1)
    printf '%s  %s\n%s  %s (the second build)\n' "$one_sum" "$file" "$two_sum" "$file"
    if [ "$one_sum" = "$two_sum" ]; then
        echo "ok: $file is the same in both builds"
        continue
    fi
    echo "FAILED: $file differs between the builds; diffoscope says:"
    failed=1
    # The disassembly and the debug information of a program take diffoscope many minutes and
    # show again what the rest shows.
    timeout 300 diffoscope --text "$work/diffoscope.txt" --max-report-size 2000000 \
        --exclude-command '^objdump.*--disassemble' --exclude-command '^readelf.*--debug-dump' \
        "$first/$file" "$second/$file" >/dev/null 2>&1 || true
    head -n 200 "$work/diffoscope.txt"
done
exit $failed
