# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Makes the Windows packages of a build: the zip sweeplet-VERSION-win64.zip, the installer
# sweeplet-VERSION-win64-setup.exe, the SPDX bill of materials sweeplet-VERSION-win64.spdx.json
# of what they hold and SHA256SUMS of them and of the source tarball, if OUTPUT holds one, in
# OUTPUT. Every file in them has the time SOURCE_DATE_EPOCH and they list their files in a fixed
# order, so that the same build makes the same bytes.
#
#   cmake -DBUILD=FOLDER -DOUTPUT=FOLDER -P cmake/MakeWindowsPackages.cmake
include(${BUILD}/WindowsPackageSettings.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)

file(MAKE_DIRECTORY ${OUTPUT})
set(stage ${OUTPUT}/windows-stage)
set(stageFolder ${stage}/${packageName})
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stageFolder}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# The installer keeps each file's time, and the zip is given the same.
execute_process(COMMAND find ${stage} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)

set(zip ${OUTPUT}/${packageName}.zip)
execute_process(COMMAND /usr/bin/python3 ${sourceDir}/tools/reproducible_zip.py ${zip} ${stageFolder}
                COMMAND_ERROR_IS_FATAL ANY)

set(installer ${OUTPUT}/${packageName}-setup.exe)
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} -DSTAGE=${stageFolder}
                        -DINSTALLER=${installer} -P ${sourceDir}/cmake/WindowsInstaller.cmake
                COMMAND_ERROR_IS_FATAL ANY)

set(bom ${OUTPUT}/${packageName}.spdx.json)
execute_process(COMMAND /usr/bin/python3 ${sourceDir}/tools/write_sbom.py ${bom} ${packageName}
                        ${libraries} ${stageFolder} ${zip} ${installer}
                COMMAND_ERROR_IS_FATAL ANY)

set(sums ${zip} ${installer} ${bom})
get_filename_component(tarballName ${sourceTarball} NAME)
if(EXISTS ${OUTPUT}/${tarballName})
    list(PREPEND sums ${OUTPUT}/${tarballName})
endif()
set(lines "")
foreach(file IN LISTS sums)
    file(SHA256 ${file} sum)
    get_filename_component(name ${file} NAME)
    string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT}/SHA256SUMS "${lines}")
file(REMOVE_RECURSE ${stage})
