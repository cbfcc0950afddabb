# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Read by CPack for each generator: the installer is sweeplet-VERSION-win64-setup.exe beside
# the zip sweeplet-VERSION-win64.zip.
if(CPACK_GENERATOR STREQUAL "NSIS64")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()
