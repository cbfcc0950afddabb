#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The Windows packages under Wine. The program and the installer carry the icon at each size
# Windows asks for; the zip holds what its README links to. The installer, as an
# administrator and as a user alone, into its own folder and into one given with /D=, installs
# silently, with a Start-menu shortcut and an
# entry among the installed programs; the installed program shows its window and "exit" ends it;
# the silent uninstaller leaves none of its files, its shortcut, its registry key or a folder it
# made behind.
#
#   tests/windows_installer.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_wine; rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/wine.sh"

if ! timeout 300 cpack --config "$build/CPackConfig.cmake" -G "NSIS64;ZIP" -B "$work/package" \
    >"$work/cpack.log" 2>&1; then
    echo "FAILED: cpack could not make the installer:"
    cat "$work/cpack.log"
    exit 1
fi
setup=$work/package/sweeplet-$version-win64-setup.exe
check "cpack made $(basename "$setup")" [ -f "$setup" ]
check "the installer is a 64-bit program" sh -c "file '$setup' | grep -q 'PE32+'"
mkdir "$work/zip"
unzip -q "$work/package/sweeplet-$version-win64.zip" -d "$work/zip"
unzipped=$work/zip/sweeplet-$version-win64
# The icon Explorer, the taskbar and the Start-menu shortcut show, and the installer's own.
check "the program and the installer carry the icon at Windows' sizes" \
    python3 "$(dirname "$0")/windows_icon.py" "$(dirname "$0")/../assets/icon.ico" \
    "$unzipped/sweeplet.exe" "$setup"
for link in $(grep -o '](\([^)#:]*\))' "$unzipped/README.md" | sed 's/^](\(.*\))$/\1/' | sort -u); do
    check "the zip holds $link, which its README links to" [ -f "$unzipped/$link" ]
done

start_xvfb "$work"
start_wine "$work"
drive=$WINEPREFIX/drive_c
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\sweeplet'

registry_value() { # root name
    timeout 30 wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The folder the installation goes into, and the outermost folder that it makes, both given as
# folders of drive_c; the installer's own folder unless given one with /D=.
install_and_uninstall() { # mode folder root shortcut-folder made-folder [/D=FOLDER]
    local mode=$1 folder=$drive/$2 root=$3 shortcut=$drive/$4/sweeplet.lnk made=$drive/$5
    local given=${6:-}
    echo "== installed for $mode${given:+ into ${given#/D=}}"
    check "no folder $5 before" [ ! -e "$made" ]
    # /D= takes the rest of the command line, spaces and all, unquoted, as Windows' own command
    # interpreter hands it on.
    timeout 120 wine cmd /c "$(winepath -w "$setup") /S /$mode${given:+ $given}"

    timeout 60 wineserver -w
    for file in sweeplet.exe LICENSE.txt README.md THIRD-PARTY-NOTICES.txt uninstall.exe \
        licenses/qtbase/LGPL-3.0-only.txt licenses/libjpeg-turbo/LICENSE.md; do
        check "$2/$file is installed" [ -f "$folder/$file" ]
    done
    check "a Start-menu shortcut" [ -f "$shortcut" ]
    check "the installed programs list sweeplet" [ "$(registry_value "$root" DisplayName)" = sweeplet ]
    check "with its version" [ "$(registry_value "$root" DisplayVersion)" = "$version" ]
    check "its publisher" [ "$(registry_value "$root" Publisher)" = "sweeplet developers" ]
    local uninstall
    uninstall=$(registry_value "$root" UninstallString)
    check "and its uninstaller ($uninstall)" [ "${uninstall%%.exe*}" != "$uninstall" ]

    timeout 60 wine "$folder/sweeplet.exe" 2>"$work/program.log" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^sweeplet$' | head -n 1) || true
    check "the installed program shows its window" [ -n "$window" ]
    if [ -n "$window" ]; then
        # Wine may make the X window anew as it maps it: the one still there a moment later.
        sleep 0.5
        window=$(timeout 5 xdotool search --onlyvisible --name '^sweeplet$' | head -n 1) || true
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
