#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, as an administrator and as a user alone: it installs silently,
# with a Start-menu shortcut and an entry among the installed programs; the installed program
# shows its window and "exit" ends it; the silent uninstaller leaves none of its files, its
# shortcut or its registry key behind.
#
#   tests/windows/windows_installer.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
. "$(dirname "$0")/../../tools/lib/wine.sh"
. "$(dirname "$0")/../../tools/lib/window.sh"
make_work

if ! timeout 300 cpack --config "$build/CPackConfig.cmake" -G NSIS64 -B "$work/package" \
    >"$work/cpack.log" 2>&1; then
    echo "FAILED: cpack could not make the installer:"
    cat "$work/cpack.log"
    exit 1
fi
setup=$work/package/sweeplet-$version-win64-setup.exe
check "cpack made $(basename "$setup")" [ -f "$setup" ]
check "the installer is a 64-bit program" sh -c "file '$setup' | grep -q 'PE32+'"

# Wine keeps its desktop integration (menus, icons, file types) out of the user's home; a home
# of the test's own shows that it does.
export HOME=$work/home
mkdir "$HOME"
start_xvfb "$work"
start_wine "$work"
drive=$WINEPREFIX/drive_c
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\sweeplet'

registry_value() { # root name
    timeout 30 wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

install_and_uninstall() { # mode folder (of drive_c) root shortcut-folder (of drive_c)
    local mode=$1 folder=$drive/$2 root=$3 shortcut=$drive/$4/sweeplet.lnk
    echo "== installed for $mode"
    timeout 120 wine "$setup" /S "/$mode"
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
        sleep 0.3
        read -r x y _ < <(client_area "$window")
        read -r px py < <(centre exit)
        xdotool mousemove $((x + px)) $((y + py)) click 1
    fi
    expect_exit "exit in the installed program"
    timeout 60 wineserver -w

    timeout 120 wine "$folder/uninstall.exe" /S
    # The uninstaller copies itself away and goes on from there.
    timeout 60 wineserver -w
    check "the uninstaller leaves no file of $2" [ ! -e "$folder" ]
    check "nor the shortcut" [ ! -e "$shortcut" ]
    check "nor the registry key" sh -c "! timeout 30 wine reg query '$root\\$key' >/dev/null 2>&1"
}

install_and_uninstall AllUsers "Program Files/sweeplet" HKLM \
    "ProgramData/Microsoft/Windows/Start Menu/Programs"
user=$(id -un)
install_and_uninstall CurrentUser "users/$user/AppData/Local/Programs/sweeplet" HKCU \
    "users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
check "Wine left nothing in the home folder" [ -z "$(ls -A "$HOME")" ]
find "$HOME" -mindepth 1
exit $failed
