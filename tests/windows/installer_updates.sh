#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The installer over an installation already there, under Wine. While sweeplet runs from the
# folder, neither the silent installer nor the silent uninstaller changes a file, a file's time,
# the shortcut or the registry, and each ends with status 2; run by hand, each asks for sweeplet
# to be closed: Cancel leaves all as it was, and Retry, once sweeplet has ended, goes on. An
# update from an older version removes the file and the folder that the new one no longer ships.
# An older version goes over a newer one only with /DOWNGRADE: without it, it ends with status 2
# and changes nothing. A file that the installer cannot write ends it with a status other than 0,
# and no entry among the installed programs. The older version is made by the same script, of the
# zip's files with a changed sweeplet.exe, a file and a folder more.
#
#   tests/windows/installer_updates.sh BUILD_DIR VERSION READER.exe
set -euo pipefail
build=$1
version=$2
reader=$3 # prints the text of a window's controls, read from Windows
source=$(dirname "$0")/../..
. "$source/tools/lib/work.sh"
. "$source/tests/lib/checks.sh"
. "$source/tools/lib/xvfb.sh"
. "$source/tools/lib/wine.sh"
. "$source/tools/lib/window.sh"
make_work

if ! timeout 300 cmake -DBUILD="$build" -DOUTPUT="$work/package" \
    -P "$source/cmake/MakeWindowsPackages.cmake" >"$work/package.log" 2>&1; then
    echo "FAILED: the packages could not be made:"
    cat "$work/package.log"
    exit 1
fi
setup=$work/package/sweeplet-$version-win64-setup.exe
mkdir "$work/zip"
unzip -q "$work/package/sweeplet-$version-win64.zip" -d "$work/zip"
shipped=$work/zip/sweeplet-$version-win64

older=$((${version%%.*} - 1)).9
oldStage=$work/old/sweeplet
mkdir -p "$work/old"
cp -a "$shipped" "$oldStage"
printf 'the older build' >>"$oldStage/sweeplet.exe"
echo "a file that only the older version ships" >"$oldStage/retired.txt"
mkdir "$oldStage/retired"
echo "a folder that only the older version ships" >"$oldStage/retired/notes.txt"
oldSetup=$work/package/sweeplet-$older-win64-setup.exe
if ! timeout 300 cmake -DBUILD="$build" -DSTAGE="$oldStage" -DINSTALLER="$oldSetup" \
    -DVERSION="$older" -P "$source/cmake/WindowsInstaller.cmake" >"$work/old.log" 2>&1; then
    echo "FAILED: the installer of $older could not be made:"
    cat "$work/old.log"
    exit 1
fi

export HOME=$work/home
mkdir "$HOME"
start_xvfb "$work"
start_wine "$work"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/sweeplet"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/sweeplet.lnk"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\sweeplet'

status_of() { # command...: prints its status
    local status=0
    "$@" >/dev/null 2>&1 || status=$?
    echo "$status"
}
installed_version() {
    timeout 30 wine reg query "HKLM\\$key" /v DisplayVersion 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *DisplayVersion *REG_SZ *//p'
}
# Every file and folder of the installation with its time, each file's sum, the shortcut and the
# registry key.
snapshot() {
    (cd "$folder" && find . -printf '%y %p %T@\n' | sort &&
        find . -type f -exec sha256sum {} + | sort) || echo "no folder"
    stat -c '%n %Y %s' "$shortcut" 2>/dev/null || echo "no shortcut"
    timeout 30 wine reg query "HKLM\\$key" 2>/dev/null | tr -d '\r' || echo "no registry key"
}
# What the installation holds: the files of the shipped folder, its list and its uninstaller.
holds_only() { # folder
    diff <(cd "$1" && find . -mindepth 1 | sort) \
        <(cd "$folder" && find . -mindepth 1 ! -path ./installed-files.txt ! -path ./uninstall.exe |
            sort)
}

echo "== a file the installer cannot write"
mkdir -p "$drive/blocked/sweeplet/README.md"
status=$(status_of timeout 120 wine "$setup" /S /CurrentUser '/D=C:\blocked\sweeplet')
timeout 60 wineserver -w
check "ends the installer with a status other than 0 ($status)" [ "$status" -ne 0 ]
check "and with no entry among the installed programs" \
    sh -c "! timeout 30 wine reg query 'HKCU\\$key' >/dev/null 2>&1"
rm -rf "$drive/blocked"

echo "== $older installed"
status=$(status_of timeout 120 wine "$oldSetup" /S /AllUsers)
timeout 60 wineserver -w
check "the installer of $older ends with status 0 ($status)" [ "$status" -eq 0 ]
check "and installs what it ships" holds_only "$oldStage"
check "as version $older" [ "$(installed_version)" = "$older" ]

echo "== while sweeplet $older runs"
timeout 300 wine "$folder/sweeplet.exe" 2>"$work/program.log" &
pid=$!
window=$(shown_window '^sweeplet$' 30) || true
check "the installed program shows its window" [ -n "$window" ]
snapshot >"$work/before.txt"
status=$(status_of timeout 120 wine "$setup" /S)
check "the installer of $version ends with status 2 ($status)" [ "$status" -eq 2 ]
check "and changes no file, time or registry value" diff "$work/before.txt" <(snapshot)
# Run in place (_?=), the uninstaller's status is its own; run as it is, it hands on to a copy of
# itself and ends with 0.
status=$(status_of timeout 120 wine "$folder/uninstall.exe" /S '_?=C:\PROGRA~1\sweeplet')
check "the uninstaller ends with status 2 ($status)" [ "$status" -eq 2 ]
check "and changes no file, time or registry value" diff "$work/before.txt" <(snapshot)

# The box that asks for sweeplet to be closed, as box, once it says so.
asked() { # title
    local text wanted='sweeplet is running from C:\Program Files\sweeplet. Close it, then choose Retry.'
    box=$(shown_window "^$1\$" 30) || return 1
    text=$(timeout 30 wine "$reader" "$1" Static | tr -d '\r' | grep -v '^$') || true
    if [ "$text" != "$wanted" ]; then
        echo "the box says: $text"
        return 1
    fi
    xdotool windowactivate --sync "$box" 2>/dev/null || true
}
timeout 120 wine "$folder/uninstall.exe" '_?=C:\PROGRA~1\sweeplet' >/dev/null 2>&1 &
asking=$!
check "the uninstaller run by hand asks to close sweeplet" asked "sweeplet $older Uninstall"
xdotool key Escape
status=0
wait "$asking" || status=$?
check "Cancel ends it with status 2 ($status)" [ "$status" -eq 2 ]
check "and changes no file, time or registry value" diff "$work/before.txt" <(snapshot)
timeout 120 wine "$setup" >/dev/null 2>&1 &
asking=$!
check "the installer run by hand asks too" asked "sweeplet $version Setup"
kill "$pid"
wait "$pid" || true
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
welcome() { timeout 30 wine "$reader" "sweeplet $version Setup" Static | grep -q "^Welcome to"; }
eventually "Retry, once sweeplet has ended, goes on to the welcome page" welcome
xdotool key Escape
sleep 1
xdotool key Return
wait "$asking" || true
timeout 60 wineserver -w

echo "== updated to $version"
status=$(status_of timeout 120 wine "$setup" /S)
timeout 60 wineserver -w
check "the installer of $version ends with status 0 ($status)" [ "$status" -eq 0 ]
check "as version $version" [ "$(installed_version)" = "$version" ]
check "with its own sweeplet.exe" cmp -s "$shipped/sweeplet.exe" "$folder/sweeplet.exe"
check "and nothing but what it ships: no file or folder that $older alone shipped" \
    holds_only "$shipped"

echo "== $older over $version"
snapshot >"$work/before.txt"
status=$(status_of timeout 120 wine "$oldSetup" /S)
timeout 60 wineserver -w
check "without /DOWNGRADE the installer of $older ends with status 2 ($status)" [ "$status" -eq 2 ]
check "and changes no file, time or registry value" diff "$work/before.txt" <(snapshot)
status=$(status_of timeout 120 wine "$oldSetup" /S /DOWNGRADE)
timeout 60 wineserver -w
check "with /DOWNGRADE it ends with status 0 ($status)" [ "$status" -eq 0 ]
check "as version $older" [ "$(installed_version)" = "$older" ]
check "with what $older ships" holds_only "$oldStage"
check "its sweeplet.exe too" cmp -s "$oldStage/sweeplet.exe" "$folder/sweeplet.exe"

timeout 120 wine "$folder/uninstall.exe" /S
timeout 60 wineserver -w
check "its uninstaller leaves no file of the installation" [ ! -e "$folder" ]
exit $failed
