# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# sweeplet.exe: a program without a console, linked statically so that it needs no DLL but
# Windows' own, carrying its icon, version and manifest, and stripped, with its debug information
# kept beside it in sweeplet.exe.debug.
set(windowsIcon ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(windowsManifest ${PROJECT_BINARY_DIR}/desktop/sweeplet.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/desktop/sweeplet.exe.manifest.in ${windowsManifest} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/desktop/sweeplet.rc.in ${PROJECT_BINARY_DIR}/desktop/sweeplet.rc
               @ONLY)
target_sources(sweeplet PRIVATE ${PROJECT_BINARY_DIR}/desktop/sweeplet.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/desktop/sweeplet.rc PROPERTIES
                            OBJECT_DEPENDS "${windowsIcon};${windowsManifest}")
# MinGW's own start-up code calls main(); Qt's WinMain would want a qMain.
set_target_properties(sweeplet PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)

# objcopy writes the time stamp of both files: SOURCE_DATE_EPOCH where it is set, as the Makefile
# sets it, and the time of the build where not.
find_program(windowsObjcopy NAMES x86_64-w64-mingw32-objcopy REQUIRED)
add_custom_command(TARGET sweeplet POST_BUILD
    COMMAND ${windowsObjcopy} --only-keep-debug sweeplet.exe sweeplet.exe.debug
    COMMAND ${windowsObjcopy} --strip-debug --strip-unneeded --add-gnu-debuglink=sweeplet.exe.debug
            sweeplet.exe
    WORKING_DIRECTORY $<TARGET_FILE_DIR:sweeplet>
    VERBATIM)
install(TARGETS sweeplet RUNTIME DESTINATION .)
