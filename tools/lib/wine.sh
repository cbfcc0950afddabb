# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that run the Windows build: start_wine DIR makes a fresh private 64-bit
# Wine prefix in DIR/prefix and points Wine at it, on the X server of DISPLAY. Debian's Wine does
# not read its own fonts folder, so the prefix gets Wine's fonts, "MS Sans Serif" among them, as
# Windows has its own. Wine keeps its server's socket in the temporary folder, DIR from then on.
# Its menu builder, which would put the prefix's shortcuts, icons and file types into the user's
# desktop (in the home folder), is off: the desktop's menus are no part of what is tested.
# stop_wine ends the prefix's Wine server and all its programs.
start_wine() { # dir
    export WINEPREFIX=$1/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export TMPDIR=$1
    if ! timeout 120 wineboot --init >"$1/wineboot.log" 2>&1; then
        echo "FAILED: Wine could not make its prefix:" >&2
        cat "$1/wineboot.log" >&2
        return 1
    fi
    cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/"
    # wineboot returns while the services it started are still at work on the prefix; the tests
    # start their programs once those and their server have ended, on a finished prefix.
    timeout 60 wineserver -w
}

stop_wine() {
    [ -n "${WINEPREFIX:-}" ] && timeout 20 wineserver -k 2>/dev/null || true
}

# Puts the settings of a .reg file into the prefix's registry. Wine's regedit says nothing of
# why it fails; a failure is reported with its status, and the import tried once more.
import_registry() { # file
    local status=0
    timeout 60 wine regedit /S "$1" || status=$?
    if [ $status -ne 0 ]; then
        echo "Wine's regedit ended with status $status importing $1; trying once more" >&2
        timeout 60 wine regedit /S "$1"
    fi
}

# Windows' DPI setting, as its display settings set it, for the programs started from then on.
set_wine_dpi() { # dots per inch
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n' "$1" \
        >"$TMPDIR/dpi.reg"
    import_registry "$TMPDIR/dpi.reg"
    timeout 60 wineserver -w
}
