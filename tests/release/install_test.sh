#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The program installs like a desktop program: a staged install that starts, and Debian packages
# that lintian accepts, with the right contents, version and relationships, that unpack into a
# root from which the program starts and whose desktop entry and metainfo validate. Every file of
# the source declares its licence.
set -euo pipefail
source=$1
build=$2
version=$3
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
# lintian leaves files of its own in the temporary folder, which goes with the test's.
make_work
# Runs a command that must succeed without printing anything, and shows what it printed if not.
quietly() {
    local output
    if output=$("$@" 2>&1) && [ -z "$output" ]; then return 0; fi
    printf '%s\n' "$output"
    return 1
}
# The program installed under a root starts and keeps its window open until it is ended.
check_starts() {
    local root=$1
    QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=$work \
        "$root/usr/bin/sweeplet" 2>"$work/program.log" &
    local pid=$!
    sleep 1
    check "the program installed in $root is running after 1 s" kill -0 $pid
    sleep 1
    check "and still after 2 s" kill -0 $pid
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    check "it wrote nothing to standard error" test ! -s "$work/program.log"
}

# Outside a git clone reuse cannot tell build folders from the source, so it checks clones only.
if git -C "$source" rev-parse 2>/dev/null; then
    check "every file of the source declares its licence (reuse lint)" \
        timeout 300 reuse --root "$source" lint
    check "debian/copyright gives each file the licence REUSE finds for it" \
        timeout 300 "$(dirname "$0")/copyright_check.py" "$source"
fi

# The icon at each size of the hicolor theme, and as SVG.
icon_sides=(16 22 24 32 48 64 128 256 512)
icons=()
for side in "${icon_sides[@]}"; do
    icons+=("share/icons/hicolor/${side}x$side/apps/org.sweeplet.Sweeplet.png")
done
installed=(bin/sweeplet share/applications/org.sweeplet.Sweeplet.desktop "${icons[@]}"
    share/icons/hicolor/scalable/apps/org.sweeplet.Sweeplet.svg
    share/metainfo/org.sweeplet.Sweeplet.metainfo.xml share/man/man1/sweeplet.1.gz
    share/doc/sweeplet/changelog.gz share/doc/sweeplet/copyright)
# Beside them, the Debian package has the Debian changelog.
packaged=("${installed[@]}" share/doc/sweeplet/changelog.Debian.gz)

DESTDIR="$work/stage" timeout 300 cmake --install "$build" --prefix /usr >"$work/install.log"
for file in "${installed[@]}"; do
    check "installs $file" test -f "$work/stage/usr/$file"
done
for side in "${icon_sides[@]}"; do
    check "the ${side}x$side icon is a $side x $side PNG with alpha" grep -q \
        "PNG image data, $side x $side, 8-bit/color RGBA" \
        <(file "$work/stage/usr/share/icons/hicolor/${side}x$side/apps/org.sweeplet.Sweeplet.png")
done
check "the scalable icon is an SVG" grep -q 'SVG Scalable Vector Graphics image' \
    <(file "$work/stage/usr/share/icons/hicolor/scalable/apps/org.sweeplet.Sweeplet.svg")
check_starts "$work/stage"

# The packages as `make package` builds them, with dpkg-buildpackage from debian/.
if ! timeout 1200 "$source/tools/debian_package.sh" "$source" "$work/package" 4 >"$work/package.log" 2>&1; then
    cat "$work/package.log"
    exit 1
fi
architecture=$(dpkg --print-architecture)
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)
check "the Debian version $package_version is of the program's version $version" \
    test "${package_version%-*}" = "$version"
deb=$work/package/sweeplet_${package_version}_$architecture.deb
debug=$work/package/sweeplet-dbgsym_${package_version}_$architecture.deb
check "lintian finds no error and no warning in the source package and the binary packages" \
    timeout 600 lintian --fail-on error,warning --display-info --pedantic --display-experimental \
    "$work/package/sweeplet_${package_version}_$architecture.changes"
check "SHA256SUMS holds the packages' sums" \
    sh -c "cd '$work/package' && sha256sum --check --strict SHA256SUMS >/dev/null"

contents=$(dpkg-deb -c "$deb")
for file in "${packaged[@]}"; do
    check "the package holds ./usr/$file" grep -q " ./usr/$file\$" <<<"$contents"
done
check "the package has version $package_version" test "$(dpkg-deb -f "$deb" Version)" = "$package_version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 qt6-qpa-plugins; do
    check "the package depends on $package" grep -q "\b$package\b" <<<"$depends"
done
check "the package recommends qt6-wayland" grep -q '\bqt6-wayland\b' <<<"$(dpkg-deb -f "$deb" Recommends)"
check "apt can install the package with what it depends on" grep -q '^Inst sweeplet ' \
    <(timeout 120 apt-get install --simulate --no-install-recommends "$deb")

# Unpacked into a throwaway root, never into the machine's own /usr.
root=$work/root
dpkg-deb -x "$deb" "$root"
check "the packaged program is stripped" grep -q ', stripped$' <(file -b "$root/usr/bin/sweeplet")
# Hardened as Debian hardens its packages, control-flow protection (CET) too. Stack clash
# protection shows only in functions with large or variable frames, which the program has none
# of: hardening-check cannot tell, and the compiler's record in the debug symbols says it was on.
hardening=$(hardening-check "$root/usr/bin/sweeplet" 2>&1) || true
printf '%s\n' "$hardening"
for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding' 'Control flow integrity'; do
    check "hardening-check: $feature: yes" grep -q "^ $feature: yes" <<<"$hardening"
done
check "the program names no _init or _fini, whose start files have no CET marks" \
    sh -c "! readelf -d '$root/usr/bin/sweeplet' | grep -qE '\((INIT|FINI)\)'"
# The loader finds every library the program needs in the system's folders; a search path of the
# program's own would have it look elsewhere first, for each library, at every start.
for program in "$build/sweeplet" "$work/stage/usr/bin/sweeplet" "$root/usr/bin/sweeplet"; do
    check "$program has no library search path of its own (RPATH, RUNPATH)" \
        sh -c "! readelf -d '$program' | grep -qE '\((RPATH|RUNPATH)\)'"
done
build_id=$(readelf -n "$root/usr/bin/sweeplet" | sed -n 's/^ *Build ID: //p')
dpkg-deb -x "$debug" "$work/debug-root"
debug_file=$work/debug-root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
check "the debug package holds the program's symbols under its build ID $build_id" \
    grep -q 'with debug_info' <(file -b "$debug_file")
readelf --debug-dump=info "$debug_file" 2>/dev/null | sed -n 's/.*DW_AT_producer *: *(.*): //p' \
    >"$work/producers.txt"
compiled_with() { [ -s "$work/producers.txt" ] && ! grep -qvE -- " $1( |\$)" "$work/producers.txt"; }
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full -O2; do
    check "each of the program's $(wc -l <"$work/producers.txt") compilation units was compiled with $flag" \
        compiled_with "$flag"
done
check "the installed desktop entry is valid, without hints" \
    quietly desktop-file-validate "$root/usr/share/applications/org.sweeplet.Sweeplet.desktop"
check "the installed metainfo, with its desktop entry, is valid" \
    timeout 120 appstreamcli validate-tree --no-net --pedantic "$root"
metainfo=$(cat "$root/usr/share/metainfo/org.sweeplet.Sweeplet.metainfo.xml")
manual=$(gzip -dc "$root/usr/share/man/man1/sweeplet.1.gz")
changelog=$(gzip -dc "$root/usr/share/doc/sweeplet/changelog.gz")
check "the metainfo names the licence MIT" grep -q '<project_license>MIT</project_license>' <<<"$metainfo"
check "the metainfo names its developer by id and name" \
    grep -qz '<developer id="org.sweeplet">\s*<name>sweeplet developers</name>' <<<"$metainfo"
check "and by name alone for AppStream before 1.0" \
    grep -q '<developer_name>sweeplet developers</developer_name>' <<<"$metainfo"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' <<<"$metainfo")
check "the metainfo's screenshot is on its home page ($homepage)" \
    grep -q "<image>${homepage}screenshot.png</image>" <<<"$metainfo"
check "the desktop entry asks for start-up notification, which the program ends" \
    grep -qx 'StartupNotify=true' "$root/usr/share/applications/org.sweeplet.Sweeplet.desktop"
check "the metainfo's release is $version" \
    grep -q "<release version=\"$version\" date=\"[0-9-]*\"" <<<"$metainfo"
check "the man page is of sweeplet $version" grep -q "^\.TH SWEEPLET 1 .* \"sweeplet $version\"" <<<"$manual"
check "the changelog's latest entry is $version" grep -q "^sweeplet ($version) " <<<"$changelog"
release_day=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' <<<"$metainfo")
manual_day=$(sed -n 's/^\.TH SWEEPLET 1 \([^ ]*\) .*/\1/p' <<<"$manual")
changelog_stamp=$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -1)
changelog_day=$([ -z "$changelog_stamp" ] || date -u +%F -d "$changelog_stamp")
check "the man page gives the metainfo's release day, $release_day" test "$manual_day" = "$release_day"
check "and so does the changelog" test "$changelog_day" = "$release_day"
for file in share/man/man1/sweeplet.1.gz share/doc/sweeplet/changelog.gz; do
    check "$file is gzipped at the highest level, without file name or time stamp" grep -qx \
        'gzip compressed data, max compression, from Unix, original size modulo 2^32 [0-9]*' \
        <(file -b "$root/usr/$file")
done
check_starts "$root"
exit $failed
