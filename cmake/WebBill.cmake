# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Beside the web zip: its SPDX bill of materials, written from the list that wrote its notices,
# and SHA256SUMS of the two.
#
#   cmake -DSOURCE=SOURCE_DIR -DZIP=FILE -DLIBRARIES=FILE -DFOLDER=FOLDER -P cmake/WebBill.cmake
set(sourceDir ${SOURCE})
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
get_filename_component(output ${ZIP} DIRECTORY)
get_filename_component(name ${ZIP} NAME_WLE)
set(bill ${output}/${name}.spdx.json)
execute_process(COMMAND /usr/bin/python3 ${SOURCE}/tools/write_sbom.py ${bill} ${name} ${LIBRARIES}
                        ${FOLDER} ${ZIP}
                COMMAND_ERROR_IS_FATAL ANY)
set(lines "")
foreach(file IN ITEMS ${ZIP} ${bill})
    file(SHA256 ${file} sum)
    get_filename_component(fileName ${file} NAME)
    string(APPEND lines "${sum}  ${fileName}\n")
endforeach()
file(WRITE ${output}/SHA256SUMS "${lines}")
