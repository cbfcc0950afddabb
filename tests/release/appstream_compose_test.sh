#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# A software centre finds the program: AppStream's compose, as a distribution's catalog is made
# from its packages, takes the component from a staged install, with its icon, and writes it into
# the catalog with the icon at the sizes software centres show.
#
#   tests/release/appstream_compose_test.sh BUILD
set -euo pipefail
build=$1
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
DESTDIR="$work/stage" timeout 300 cmake --install "$build" --prefix /usr >"$work/install.log"
result=$work/result
check "appstreamcli compose accepts the staged install, with no error" \
    timeout 120 appstreamcli compose --no-net --no-color --prefix=/usr --origin=sweeplet \
    --result-root="$result" "$work/stage"
catalog=$(gzip -dc "$result/usr/share/swcatalog/xml/sweeplet.xml.gz")
check "the catalog holds the component org.sweeplet.Sweeplet" \
    grep -q '<id>org.sweeplet.Sweeplet</id>' <<<"$catalog"
for side in 64 128; do
    check "the catalog names its icon at ${side}x$side" \
        grep -q "<icon type=\"cached\" width=\"$side\" height=\"$side\">org.sweeplet.Sweeplet.png</icon>" \
        <<<"$catalog"
    check "and holds that icon, a ${side} x $side PNG" grep -q "PNG image data, $side x $side," \
        <(file "$result/usr/share/swcatalog/icons/sweeplet/${side}x$side/org.sweeplet.Sweeplet.png")
done
exit $failed
