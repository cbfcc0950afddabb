#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# tools/reproducible_zip.py, which zips the Windows and web packages, makes the same zip of the
# same files made in another order, at other times, under another umask, time zone and locale:
# its entries lie in the order of their paths, each with SOURCE_DATE_EPOCH's time in UTC and a
# fixed mode, and unzip gives back the files.
set -euo pipefail
zipper=$(dirname "$0")/../../tools/reproducible_zip.py
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
export SOURCE_DATE_EPOCH=1766700000

# The same files, in another order and with other times and modes in each of the two folders.
make_files() { # folder umask time time-zone, then the files' names in the order to make them
    local folder=$1 mask=$2 stamp=$3 zone=$4
    shift 4
    (
        umask "$mask"
        for name in "$@"; do
            mkdir -p "$folder/$(dirname "$name")"
            printf 'the file %s\n' "$name" >"$folder/$name"
        done
        chmod +x "$folder/program.exe"
        find "$folder" -exec touch -d "@$stamp" {} +
        TZ=$zone /usr/bin/python3 "$zipper" "$folder.zip" "$folder"
    )
}
names=(program.exe README.md licenses/b/copyright licenses/a/LICENSE licenses/a.txt Zebra.txt)
make_files "$work/one/package" 022 1600000000 UTC "${names[@]}"
make_files "$work/two/package" 077 1700000000 Pacific/Kiritimati $(printf '%s\n' "${names[@]}" | tac)
check "the two zips are the same bytes" cmp "$work/one/package.zip" "$work/two/package.zip"

listing() {
    /usr/bin/python3 - "$work/two/package.zip" <<'PYTHON'
import sys, zipfile
for info in zipfile.ZipFile(sys.argv[1]).infolist():
    print(info.filename, "%04d-%02d-%02d %02d:%02d:%02d" % info.date_time,
          oct(info.external_attr >> 16), info.extra.hex() or "-")
PYTHON
}
expected="package/ 2025-12-25 22:00:00 0o40755 -
package/README.md 2025-12-25 22:00:00 0o100644 -
package/Zebra.txt 2025-12-25 22:00:00 0o100644 -
package/licenses/ 2025-12-25 22:00:00 0o40755 -
package/licenses/a.txt 2025-12-25 22:00:00 0o100644 -
package/licenses/a/ 2025-12-25 22:00:00 0o40755 -
package/licenses/a/LICENSE 2025-12-25 22:00:00 0o100644 -
package/licenses/b/ 2025-12-25 22:00:00 0o40755 -
package/licenses/b/copyright 2025-12-25 22:00:00 0o100644 -
package/program.exe 2025-12-25 22:00:00 0o100755 -"
check "its entries lie in the order of their names, at SOURCE_DATE_EPOCH in UTC, modes fixed" \
    test "$(listing)" = "$expected"
[ "$(listing)" = "$expected" ] || diff <(echo "$expected") <(listing) || true
mkdir "$work/unzipped"
unzip -q "$work/two/package.zip" -d "$work/unzipped"
check "unzip gives back the files" diff -r "$work/one/package" "$work/unzipped/package"
exit $failed
