#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The Windows packages under Wine. The program and the installer carry the icon at each size
# Windows asks for; the zip holds what its README and its pages link to, and notices that name
# every library inside the program with the text of its licence. The installer's licence page holds
# the licence as paragraphs, which it wraps to its own width. The installer, as an
# administrator and as a user alone, into its own folder and into one given with /D=, installs
# silently, with a Start-menu shortcut and an
# entry among the installed programs; the installed program shows its window and "exit" ends it;
# the silent uninstaller leaves none of its files, its shortcut, its registry key or a folder it
# made behind. The entry gives the home page, the maintainer's address, the day of the
# installation and its size.
#
#   tests/windows/windows_installer.sh BUILD_DIR VERSION READER.exe
set -euo pipefail
build=$1
version=$2
reader=$3 # prints the text of a window's controls, read from Windows
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
. "$(dirname "$0")/../../tools/lib/wine.sh"
. "$(dirname "$0")/../../tools/lib/window.sh"
make_work

if ! timeout 300 cmake -DBUILD="$build" -DOUTPUT="$work/package" \
    -P "$(dirname "$0")/../../cmake/MakeWindowsPackages.cmake" >"$work/package.log" 2>&1; then
    echo "FAILED: the packages could not be made:"
    cat "$work/package.log"
    exit 1
fi
setup=$work/package/sweeplet-$version-win64-setup.exe
check "the packaging made $(basename "$setup")" [ -f "$setup" ]
check "the installer is a 64-bit program" sh -c "file '$setup' | grep -q 'PE32+'"
mkdir "$work/zip"
unzip -q "$work/package/sweeplet-$version-win64.zip" -d "$work/zip"
unzipped=$work/zip/sweeplet-$version-win64
# What the packages hold, listed: the bill of materials, checked for SPDX's structure and against
# the packages and the notices, and the sums of all that is published.
if /usr/bin/python3 "$(dirname "$0")/../release/check_sbom.py" \
    "$work/package/sweeplet-$version-win64.spdx.json" "$unzipped/THIRD-PARTY-NOTICES.txt" \
    "$work/package/sweeplet-$version-win64.zip" "$setup" >"$work/sbom.log"; then
    echo "ok: the bill of materials is SPDX 2.3 and says what the packages and notices say" \
        "($(grep -c '^ok' "$work/sbom.log") checks)"
else
    grep -v '^ok' "$work/sbom.log"
    failed=1
fi
summed() { # the files that SHA256SUMS must hold, whose sums must be right
    (cd "$work/package" && sha256sum --check --strict --quiet SHA256SUMS) || return 1
    local file
    for file in "$@"; do grep -qx "[0-9a-f]\{64\}  $file" "$work/package/SHA256SUMS" || return 1; done
}
check "SHA256SUMS holds the right sums of the zip, the installer and the bill of materials" \
    summed "sweeplet-$version-win64.zip" "sweeplet-$version-win64-setup.exe" \
    "sweeplet-$version-win64.spdx.json"
# The icon Explorer, the taskbar and the Start-menu shortcut show, and the installer's own.
check "the program and the installer carry the icon at Windows' sizes" \
    python3 "$(dirname "$0")/windows_icon.py" "$(dirname "$0")/../../assets/icon.ico" \
    "$unzipped/sweeplet.exe" "$setup"
# The zip carries the pages its README links to: every link of the README and of each page
# leads to a file of the zip, and to a heading there where it names one.
if /usr/bin/python3 "$(dirname "$0")/../release/check_links.py" "$unzipped" >"$work/links.log"; then
    echo "ok: every link of the zip's README and pages leads to a file of the zip" \
        "($(grep -c '^ok' "$work/links.log") checks)"
else
    grep -v '^ok' "$work/links.log"
    failed=1
fi

# Wine keeps its desktop integration (menus, icons, file types) out of the user's home; a home
# of the test's own shows that it does.
export HOME=$work/home
mkdir "$HOME"
start_xvfb "$work"
start_wine "$work"
drive=$WINEPREFIX/drive_c
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\sweeplet'
homepage=$(sed -n 's/^CMAKE_PROJECT_HOMEPAGE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
contact=$(sed -n 's/^Maintainer: .*<\(.*\)>$/\1/p' "$(dirname "$0")/../../debian/control")

registry_value() { # root name
    timeout 30 wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The notices name the libraries that Qt carries into the program, as the program's own strings
# show them, versions too, and each licence text they name is in the zip; they say where the
# source tarball is.
notices=$unzipped/THIRD-PARTY-NOTICES.txt
strings -n 5 "$unzipped/sweeplet.exe" >"$work/strings.txt"
while IFS='|' read -r inside named; do
    found=$(sed -n "s/^$inside\$/$named/p" "$work/strings.txt" | head -n 1)
    check "sweeplet.exe carries ${found:-$named}, which the notices name" \
        sh -c "[ -n '$found' ] && grep -qF '$found' '$notices'"
done <<'TABLE'
.*libpng version \([0-9.]*\) .*|libpng \1
.*deflate \([0-9.]*\) Copyright.*|zlib \1
\(10\.[0-9]*\) 20[0-9-]*|PCRE2 \1
.*QFontEngineFT.*|FreeType
harfbuzz *|HarfBuzz
Keccak_256|SHA-3
TABLE
for text in $(grep -o '([A-Za-z0-9.-]*\.txt)' "$notices" | tr -d '()' | grep -vx LICENSE.txt | sort -u); do
    check "the licence text $text that the notices name is in the zip" \
        [ -s "$unzipped/licenses/qtbase/3rdparty/$text" ]
done
check "the notices say where the source tarball is" \
    grep -q "sweeplet-$version.tar.gz,\$" "$notices"

# The licence page, reached by Enter from the welcome page; Escape and Enter leave the installer.
timeout 120 wine "$setup" &
setupPid=$!
title="sweeplet $version Setup"
page=$(shown_window "^$title" 30) || true
check "the installer shows its window" [ -n "$page" ]
if [ -n "$page" ]; then
    xdotool windowactivate --sync "$page" 2>/dev/null || true
    sleep 1
    xdotool key Return
    sleep 1
    timeout 30 wine "$reader" "$title" RichEdit | tr -d '\r' | grep -v '^$' >"$work/licence.txt" || true
    awk 'BEGIN { RS = "" } { gsub(/\n/, " "); print }' "$(dirname "$0")/../../LICENSE" \
        >"$work/paragraphs.txt"
    check "its licence page holds the licence, a line a paragraph" \
        diff "$work/licence.txt" "$work/paragraphs.txt"
    xdotool key Escape
    sleep 1
    xdotool key Return
fi
wait "$setupPid" || true
timeout 60 wineserver -w

# The folder the installation goes into, and the outermost folder that it makes, both given as
# folders of drive_c; the installer's own folder unless given one with /D=.
install_and_uninstall() { # mode folder root shortcut-folder made-folder [/D=FOLDER]
    local mode=$1 folder=$drive/$2 root=$3 shortcut=$drive/$4/sweeplet.lnk made=$drive/$5
    local given=${6:-}
    echo "== installed for $mode${given:+ into ${given#/D=}}"
    check "no folder $5 before" [ ! -e "$made" ]
    # /D= takes the rest of the command line, spaces and all, unquoted, as Windows' own command
    # interpreter hands it on.
    # Wine's drive Z: is the root folder.
    local windowsSetup="Z:${setup//\//\\}"
    local installDay
    installDay=$(date +%Y%m%d)
    timeout 120 wine cmd /c "$windowsSetup /S /$mode${given:+ $given}"

    timeout 60 wineserver -w
    for file in sweeplet.exe LICENSE.txt README.md THIRD-PARTY-NOTICES.txt uninstall.exe \
        licenses/qtbase/LGPL-3.0-only.txt licenses/libjpeg-turbo/LICENSE.md; do
        check "$2/$file is installed" [ -f "$folder/$file" ]
    done
    check "a Start-menu shortcut" [ -f "$shortcut" ]
    check "the installed programs list sweeplet" [ "$(registry_value "$root" DisplayName)" = sweeplet ]
    check "with its version" [ "$(registry_value "$root" DisplayVersion)" = "$version" ]
    check "its publisher" [ "$(registry_value "$root" Publisher)" = "sweeplet developers" ]
    check "its home page" [ "$(registry_value "$root" URLInfoAbout)" = "${homepage:-none}" ]
    check "where to ask for help: the maintainer's address" \
        [ "$(registry_value "$root" HelpLink)" = "mailto:${contact:-none}" ]
    local date
    date=$(registry_value "$root" InstallDate) || true
    check "the day it was installed, as yyyymmdd ($date)" \
        sh -c "[ '$date' = '$installDay' ] || [ '$date' = \"\$(date +%Y%m%d)\" ]"
    # Windows counts the size in KiB.
    local size files
    size=$(($(registry_value "$root" EstimatedSize || true)))
    files=$(( ($(find "$folder" -type f -printf '%s\n' | paste -sd+)) / 1024 ))
    check "and its size, $size KiB, that of its files ($files KiB)" [ "$size" -eq "$files" ]
    local uninstall
    uninstall=$(registry_value "$root" UninstallString)
    check "and its uninstaller ($uninstall)" [ "${uninstall%%.exe*}" != "$uninstall" ]

    timeout 60 wine "$folder/sweeplet.exe" 2>"$work/program.log" &
    pid=$!
    # Wine may make the X window anew as it maps it, and a search that meets a window going away
    # fails: the window is the one found twice in a row.
    local window= again=
    for _ in $(seq 40); do
        again=$(timeout 5 xdotool search --onlyvisible --name '^sweeplet$' 2>/dev/null | head -n 1) || true
        [ -n "$again" ] && [ "$again" = "$window" ] && break
        window=$again
        sleep 0.5
    done
    check "the installed program shows its window" [ -n "$window" ]
    if [ -n "$window" ]; then
        read -r x y < <(timeout 5 xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4}
            /Absolute upper-left Y:/{y=$4} END{print x, y}')
        xdotool mousemove $((x + 85)) $((y + 416)) click 1 # "exit"
    fi
    expect_exit "exit in the installed program"
    timeout 60 wineserver -w

    timeout 120 wine "$folder/uninstall.exe" /S
    # The uninstaller copies itself away and goes on from there.
    timeout 60 wineserver -w
    check "the uninstaller leaves no file of $2" [ ! -e "$folder" ]
    check "nor the folder $5 that the installation made" [ ! -e "$made" ]
    check "nor the shortcut" [ ! -e "$shortcut" ]
    check "nor the registry key" sh -c "! timeout 30 wine reg query '$root\\$key' >/dev/null 2>&1"
}

user=$(id -un)
allUsersMenu="ProgramData/Microsoft/Windows/Start Menu/Programs"
userMenu="users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
install_and_uninstall AllUsers "Program Files/sweeplet" HKLM "$allUsersMenu" "Program Files/sweeplet"
install_and_uninstall CurrentUser "users/$user/AppData/Local/Programs/sweeplet" HKCU "$userMenu" \
    "users/$user/AppData/Local/Programs"
install_and_uninstall AllUsers "My Apps/sweeplet" HKLM "$allUsersMenu" "My Apps" \
    '/D=C:\My Apps\sweeplet'
install_and_uninstall CurrentUser "users/Public/Tools of mine/sweeplet" HKCU "$userMenu" \
    "users/Public/Tools of mine" '/D=C:\users\Public\Tools of mine\sweeplet'
exit $failed
