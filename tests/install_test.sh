#!/usr/bin/env bash
# The program installs like a desktop program: valid desktop entry and metainfo, a staged install
# that starts, and a Debian package with the right contents and dependencies.
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

check "desktop entry is valid" desktop-file-validate "$source/desktop/org.sweeplet.Sweeplet.desktop"
check "metainfo is valid" appstreamcli validate --no-net --pedantic \
    "$source/desktop/org.sweeplet.Sweeplet.metainfo.xml"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log"
for file in bin/sweeplet share/applications/org.sweeplet.Sweeplet.desktop \
    share/icons/hicolor/32x32/apps/org.sweeplet.Sweeplet.png \
    share/metainfo/org.sweeplet.Sweeplet.metainfo.xml share/man/man1/sweeplet.1; do
    check "installs $file" test -f "$work/stage/usr/$file"
done
check "the icon is a 32 x 32 PNG" \
    grep -q 'PNG image data, 32 x 32' <(file "$work/stage/usr/share/icons/hicolor/32x32/apps/org.sweeplet.Sweeplet.png")

# The installed program starts and keeps its window open until it is ended.
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=$work \
    "$work/stage/usr/bin/sweeplet" 2>"$work/program.log" &
pid=$!
sleep 1
check "the installed program is running after 1 s" kill -0 $pid
sleep 1
check "and still after 2 s" kill -0 $pid
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
check "it wrote nothing to standard error" test ! -s "$work/program.log"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log")
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/sweeplet ./usr/share/applications/org.sweeplet.Sweeplet.desktop \
    ./usr/share/icons/hicolor/32x32/apps/org.sweeplet.Sweeplet.png \
    ./usr/share/metainfo/org.sweeplet.Sweeplet.metainfo.xml ./usr/share/man/man1/sweeplet.1; do
    check "the package holds $file" grep -q " $file\$" <<<"$contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 qt6-qpa-plugins; do
    check "the package depends on $package" grep -q "\b$package\b" <<<"$depends"
done
exit $failed
