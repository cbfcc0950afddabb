# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make dist` makes the source tarball sweeplet-VERSION.tar.gz of the files committed at HEAD,
# which git alone knows: it works in a git clone only.
add_custom_target(dist
    COMMAND git -C ${PROJECT_SOURCE_DIR} archive --prefix=sweeplet-${PROJECT_VERSION}/
            -o ${PROJECT_BINARY_DIR}/sweeplet-${PROJECT_VERSION}.tar.gz HEAD
    VERBATIM)
