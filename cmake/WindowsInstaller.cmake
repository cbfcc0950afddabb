# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Makes the installer INSTALLER of the staged folder STAGE with cmake/WindowsInstaller.nsi.in,
# for the version of the build or the one given as VERSION. It names each file in the order of
# the paths, and writes the same list into installed-files.txt, from which the next installation
# removes them: the files first, then their folders, the deepest first. Its uninstaller removes
# them in that order too.
#
#   cmake -DBUILD=FOLDER -DSTAGE=FOLDER -DINSTALLER=FILE [-DVERSION=X.Y] -P cmake/WindowsInstaller.cmake
include(${BUILD}/WindowsPackageSettings.cmake)
include(${sourceDir}/cmake/SourceDateEpoch.cmake)
if(DEFINED VERSION)
    set(packageVersion ${VERSION})
endif()

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(SORT entries)
set(installFiles "")
set(deleteFiles "")
set(installedFiles "")
set(folders "")
set(outPath "-")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windowsPath "${entry}")
    if(IS_DIRECTORY ${STAGE}/${entry})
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
    string(APPEND installFiles "    File \"${STAGE}/${entry}\"\n")
    string(APPEND deleteFiles "    Delete \"$INSTDIR\\${windowsPath}\"\n")
    string(APPEND installedFiles "${windowsPath}\r\n")
endforeach()
list(REVERSE folders)
set(deleteDirectories "")
foreach(folder IN LISTS folders)
    string(APPEND deleteDirectories "    RMDir \"$INSTDIR\\${folder}\"\n")
    string(APPEND installedFiles "${folder}\\\r\n")
endforeach()

set(work ${INSTALLER}.work)
file(REMOVE_RECURSE ${work})
set(installedList ${work}/installed-files.txt)
file(WRITE ${installedList} "${installedFiles}")
# The installer keeps each file's time: the list has SOURCE_DATE_EPOCH, as the staged files have.
execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${installedList}
                COMMAND_ERROR_IS_FATAL ANY)
set(productName sweeplet)
set(installerFile ${INSTALLER})
configure_file(${sourceDir}/cmake/WindowsInstaller.nsi.in ${work}/sweeplet.nsi @ONLY)
execute_process(COMMAND makensis -V2 -INPUTCHARSET UTF8 ${work}/sweeplet.nsi
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
