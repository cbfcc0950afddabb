# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Included by the packaging scripts that CMake runs: unless SOURCE_DATE_EPOCH is set, as the
# Makefile and dpkg-buildpackage set it, it becomes the time of the last commit of sourceDir, or
# outside a git clone that of its Debian changelog, the time every file of a package records.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    if(EXISTS ${sourceDir}/.git)
        execute_process(COMMAND git -C ${sourceDir} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(COMMAND dpkg-parsechangelog -l ${sourceDir}/debian/changelog -STimestamp
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
