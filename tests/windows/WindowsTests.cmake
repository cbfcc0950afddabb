# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Windows alone: what a user started from the desktop meets when the window cannot be built, and
# the installer.
add_executable(broken_window windows/BrokenWindow.cpp unit/TestForm.h)
target_link_libraries(broken_window PRIVATE vcl)
vcl_publish(broken_window tests/unit/TestForm.h)
set_target_properties(broken_window PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
add_executable(read_message_box windows/ReadMessageBox.cpp)
target_link_options(read_message_box PRIVATE -municode)
add_test(NAME Windows.ABrokenWindowSaysSoInAMessageBox
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh $<TARGET_FILE:broken_window>
                 $<TARGET_FILE:read_message_box> broken_window
                 "broken_window: cannot create the window TTestForm: no resource :/window/Form1.dfm")
# A Qt platform that does not exist, set in the user's environment: the program's one line alone,
# not Qt's own box first.
add_test(NAME Windows.NoPlatformSaysSoOnce
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh $<TARGET_FILE:sweeplet>
                 $<TARGET_FILE:read_message_box> sweeplet
                 "sweeplet: no display to open the window on; tried the platform \"nope\", which Qt does not have"
                 QT_QPA_PLATFORM=nope)
# The command line, answered before the window opens: the version, a wrong argument (status 2), and
# a platform that does not exist asked for there, which comes before the one the environment asks.
set(hint "; sweeplet --help lists the options it takes")
add_test(NAME Windows.VersionSaysSo
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh --status 0 --output
                 $<TARGET_FILE:sweeplet> $<TARGET_FILE:read_message_box> sweeplet
                 "sweeplet ${PROJECT_VERSION}" -- --version)
add_test(NAME Windows.AnUnknownOptionSaysSo
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh --status 2
                 $<TARGET_FILE:sweeplet> $<TARGET_FILE:read_message_box> sweeplet
                 "sweeplet: unknown option \"--bogus\"${hint}" -- --bogus)
add_test(NAME Windows.AnOptionWithoutItsValueSaysSo
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh --status 2
                 $<TARGET_FILE:sweeplet> $<TARGET_FILE:read_message_box> sweeplet
                 "sweeplet: the option \"-qwindowtitle\" needs a value${hint}" -- -reverse
                 -qwindowtitle)
add_test(NAME Windows.NoPlatformOnTheCommandLineSaysSoOnce
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh $<TARGET_FILE:sweeplet>
                 $<TARGET_FILE:read_message_box> sweeplet
                 "sweeplet: no display to open the window on; tried the platform \"nope\", which Qt does not have"
                 QT_QPA_PLATFORM=windows -- -platform nope)
add_executable(read_window_text windows/ReadWindowText.cpp)
target_link_options(read_window_text PRIVATE -municode)
add_test(NAME Windows.ProgramIsHardened
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/protections.sh ${PROJECT_BINARY_DIR})
# The manifest, read out of the program as Windows reads it.
add_test(NAME Windows.ManifestAsksForThemedControlsAndLongPaths
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/windows/manifest.py $<TARGET_FILE:sweeplet>)
add_test(NAME Windows.InstallAndUninstall
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/windows_installer.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION} $<TARGET_FILE:read_window_text>)
add_test(NAME Windows.InstallerOverAnInstallation
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/installer_updates.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION} $<TARGET_FILE:read_window_text>)

# At Windows' DPI settings on screens that the window fits as it is (96 to 240 DPI) and that it
# fits only shrunk (192 DPI on 1024 x 768 and 1280 x 800, 168 DPI on 1280 x 720): every caption
# whole, on the windows platform; and with no window manager all of the window on the screen, at
# the fractional scales (144, 168 and 240 DPI) too.
foreach(setting 96:1024x768 144:1024x768 192:1920x1080 240:1920x1080 192:1024x768 192:1280x800
                168:1280x720)
    string(REPLACE ":" ";" setting ${setting})
    list(GET setting 0 dpi)
    list(GET setting 1 screen)
    add_test(NAME Windows.CaptionsWholeAt${dpi}DpiOn${screen}
             COMMAND ${runner} $<TARGET_FILE:sweeplet_tests>
                     --gtest_filter=HighDensity.EveryCaptionIsDrawnWhole)
    set_tests_properties(Windows.CaptionsWholeAt${dpi}DpiOn${screen} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=windows;SWEEPLET_WINE_DPI=${dpi};SWEEPLET_WINE_SCREEN=${screen}")
endforeach()
foreach(setting 144:1024x768 168:1366x768 240:1920x1080 192:1024x768)
    string(REPLACE ":" ";" setting ${setting})
    list(GET setting 0 dpi)
    list(GET setting 1 screen)
    add_test(NAME Windows.WholeOnTheScreenAt${dpi}DpiOn${screen}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_scaled_screen.sh $<TARGET_FILE:sweeplet>
                     ${dpi} ${screen})
endforeach()

# Relinking with a changed Qt: the wiring of the toolchain script's --qt-source, which the full
# relink (a Qt build of 4 to 20 minutes) is too slow to repeat in each run.
add_test(NAME Windows.ToolchainTakesAQtSourceFolder
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/qt_source_option.sh ${PROJECT_SOURCE_DIR}
                 ${PROJECT_BINARY_DIR})
