# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The toolchain file of the windows preset: MinGW-w64 with the static Qt and libjpeg that
# tools/windows_toolchain.sh builds into the user's cache, reached through the link `current`
# there, which the script moves to each toolchain it finishes. SWEEPLET_WINDOWS_TOOLCHAIN names
# another toolchain file of the script's (make windows names the one it asked for); the build
# keeps the one it was configured with, as CMake keeps its compilers.
if(NOT SWEEPLET_WINDOWS_TOOLCHAIN)
    set(userCache $ENV{HOME}/.cache)
    if(DEFINED ENV{XDG_CACHE_HOME})
        set(userCache $ENV{XDG_CACHE_HOME})
    endif()
    set(current ${userCache}/sweeplet/windows/current/toolchain.cmake)
    if(NOT EXISTS ${current})
        message(FATAL_ERROR "The Windows toolchain is not built yet: there is no ${current}. "
                            "tools/windows_toolchain.sh (or make windows) builds it, once.")
    endif()
    file(REAL_PATH ${current} realToolchain)
    set(SWEEPLET_WINDOWS_TOOLCHAIN ${realToolchain}
        CACHE FILEPATH "The toolchain file of tools/windows_toolchain.sh this build uses")
elseif(NOT EXISTS ${SWEEPLET_WINDOWS_TOOLCHAIN})
    message(FATAL_ERROR "The Windows toolchain ${SWEEPLET_WINDOWS_TOOLCHAIN} is gone; "
                        "tools/windows_toolchain.sh builds it again, and cmake --fresh uses it.")
endif()
# The compiler checks run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SWEEPLET_WINDOWS_TOOLCHAIN)
include(${SWEEPLET_WINDOWS_TOOLCHAIN})
