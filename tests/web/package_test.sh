#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The web package as a user puts it on a web server: unpacked, it holds the page, the program,
# the licence, the README and the notices with the licence texts they name, and nothing of Qt;
# served from its folder by Python's http.server on 127.0.0.1, it passes the page's main checks
# in headless Chromium and Firefox ESR.
#
#   package_test.sh ZIP FACTS
set -euo pipefail
zip=$1
facts=$2 # the build's facts of the window
tests=$(dirname "$0")
. "$tests/../../tools/lib/work.sh"
. "$tests/../lib/checks.sh"
make_work
export SWEEPLET_SCRATCH=$work/scratch

check "the package exists ($zip)" [ -f "$zip" ]
timeout 60 unzip -q "$zip" -d "$work"
folder=$work/$(basename "$zip" .zip)
check "it unpacks into one folder named after it" [ -d "$folder" ]
for file in index.html sweeplet.html sweeplet.js sweeplet.wasm sweeplet-page.js sweeplet.css \
    sweeplet-icon.png LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt \
    licenses/emscripten/copyright licenses/emscripten/musl-COPYRIGHT; do
    check "it holds $file" [ -s "$folder/$file" ]
done
check "it holds nothing of Qt or libjpeg" \
    [ -z "$(find "$folder" -iname '*qt*' -o -iname '*jpeg-turbo*')" ]
check "the notices name emscripten's runtime and its Debian source" \
    grep -q "apt-get source emscripten=" "$folder/THIRD-PARTY-NOTICES.txt"
check "the README gives the policy a strict host needs" \
    grep -q "^    Content-Security-Policy: default-src 'none'; script-src 'self' 'wasm-unsafe-eval';" \
    "$folder/README.txt"
# What the zip holds, listed beside it: the bill of materials, checked for SPDX's structure and
# against the zip and its notices, and the sums of both.
bill=${zip%.zip}.spdx.json
if /usr/bin/python3 "$tests/../release/check_sbom.py" "$bill" "$folder/THIRD-PARTY-NOTICES.txt" \
    "$zip" >"$work/sbom.log"; then
    echo "ok: the bill of materials is SPDX 2.3 and says what the zip and its notices say" \
        "($(grep -c '^ok' "$work/sbom.log") checks)"
else
    grep -v '^ok' "$work/sbom.log"
    failed=1
fi
check "SHA256SUMS holds the zip's and the bill's sums" \
    bash -c 'cd "$(dirname "$0")" && timeout 60 sha256sum --quiet -c SHA256SUMS &&
        grep -q "  $(basename "$0")\$" SHA256SUMS && grep -q "  $(basename "$1")\$" SHA256SUMS' \
    "$zip" "$bill"

# Port 0: the server takes a free port and names it on its first line.
timeout 900 python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" >"$work/server.log" 2>&1 &
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
check "python3 -m http.server serves the folder (port ${port:-none})" [ -n "$port" ]
[ -n "$port" ] || exit 1
for browser in chromium firefox; do
    for name in window clicks taps keyboard resize zoom exit iframe live-region; do
        check "served so, the page passes $name in $browser" env SWEEPLET_PAGE_URL="http://127.0.0.1:$port/" \
            timeout 300 node "$tests/page_test.js" "$name" "$browser" - "$facts"
    done
done
exit $failed
