# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Zips a folder with tools/reproducible_zip.py: the same files give the same zip, in a fixed order
# with the time SOURCE_DATE_EPOCH (see cmake/SourceDateEpoch.cmake).
#
#   cmake -DSOURCE=SOURCE_DIR -DZIP=FILE -DFOLDER=FOLDER -P cmake/ZipFolder.cmake
set(sourceDir ${SOURCE})
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
execute_process(COMMAND /usr/bin/python3 ${SOURCE}/tools/reproducible_zip.py ${ZIP} ${FOLDER}
                COMMAND_ERROR_IS_FATAL ANY)
