# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make dist` makes the source tarball sweeplet-VERSION.tar.gz of the files committed at HEAD,
# which only git knows: a source that is no git clone, such as an unpacked tarball, cannot.
set(tarball ${PROJECT_BINARY_DIR}/sweeplet-${PROJECT_VERSION}.tar.gz)
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    add_custom_target(dist
        COMMAND git -C ${PROJECT_SOURCE_DIR} archive --prefix=sweeplet-${PROJECT_VERSION}/
                -o ${tarball} HEAD
        VERBATIM)
else()
    add_custom_target(dist
        COMMAND ${CMAKE_COMMAND} -E echo
                "the source tarball is made from git: make it in a git clone of sweeplet"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
endif()
