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

# The installer names each file in the order of the paths, and its uninstaller removes them and
# then their folders, the deepest first.
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${stageFolder} ${stageFolder}/*)
list(SORT entries)
set(installFiles "")
set(deleteFiles "")
set(folders "")
set(outPath "-")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windowsPath "${entry}")
    if(IS_DIRECTORY ${stageFolder}/${entry})
        list(APPEND folders "${windowsPath}")
        continue()
    endif()
    get_filename_component(folder "${entry}" DIRECTORY)
    string(REPLACE "/" "\\" folder "${folder}")
    if(NOT folder STREQUAL outPath)
        set(outPath "${folder}")
        if(folder STREQUAL "")
            string(APPEND installFiles "    SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND installFiles "    SetOutPath \"$INSTDIR\\${folder}\"\n")
        endif()
    endif()
    string(APPEND installFiles "    File \"${stageFolder}/${entry}\"\n")
    string(APPEND deleteFiles "    Delete \"$INSTDIR\\${windowsPath}\"\n")
endforeach()
list(REVERSE folders)
set(deleteDirectories "")
foreach(folder IN LISTS folders)
    string(APPEND deleteDirectories "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
set(productName sweeplet)
set(installer ${OUTPUT}/${packageName}-setup.exe)
set(installerFile ${installer})
configure_file(${sourceDir}/cmake/WindowsInstaller.nsi.in ${stage}/sweeplet.nsi @ONLY)
execute_process(COMMAND makensis -V2 -INPUTCHARSET UTF8 ${stage}/sweeplet.nsi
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
