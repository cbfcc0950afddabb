#!/bin/sh
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Configures a build folder by one of CMakePresets.json's configure presets. A folder configured
# with another generator, toolchain file or Windows toolchain is configured afresh, as CMake
# cannot change those in place; with --if-needed, a folder configured already with the build type
# asked is left as it is.
#
#   tools/configure_preset.sh [--if-needed] PRESET FOLDER TOOLCHAIN_FILE BUILD_TYPE [CMAKE_ARGUMENT...]
#
# TOOLCHAIN_FILE is the preset's (empty for none) and BUILD_TYPE its build type; an argument
# -DSWEEPLET_WINDOWS_TOOLCHAIN=FILE names the Windows toolchain the folder must hold.
set -eu
ifNeeded=
if [ "$1" = --if-needed ]; then
    ifNeeded=yes
    shift
fi
preset=$1 folder=$2 toolchainFile=$3 buildType=$4
shift 4
windowsToolchain=
for argument in "$@"; do
    case $argument in -DSWEEPLET_WINDOWS_TOOLCHAIN=*) windowsToolchain=${argument#*=} ;; esac
done

cached() { # name: its value in the folder's cache, empty when unset
    sed -n "s/^$1:[A-Z]*=//p" "$folder/CMakeCache.txt"
}

fresh=
if [ -f "$folder/CMakeCache.txt" ]; then
    if [ "$(cached CMAKE_GENERATOR)" != Ninja ] || [ "$(cached CMAKE_TOOLCHAIN_FILE)" != "$toolchainFile" ] ||
        { [ -n "$windowsToolchain" ] && [ "$(cached SWEEPLET_WINDOWS_TOOLCHAIN)" != "$windowsToolchain" ]; }; then
        fresh=--fresh
    elif [ -n "$ifNeeded" ] && [ "$(cached CMAKE_BUILD_TYPE)" = "$buildType" ]; then
        exit 0
    fi
fi
echo cmake $fresh --preset "$preset" "$@"
exec cmake $fresh --preset "$preset" "$@"
