# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Windows alone: what a user started from the desktop meets when the window cannot be built, and
# the installer.
add_executable(broken_window windows/BrokenWindow.cpp unit/TestForm.h)
target_link_libraries(broken_window PRIVATE vcl)
set_target_properties(broken_window PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
add_executable(read_message_box windows/ReadMessageBox.cpp)
target_link_options(read_message_box PRIVATE -municode)
add_test(NAME Windows.ABrokenWindowSaysSoInAMessageBox
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/message_box.sh $<TARGET_FILE:broken_window>
                 $<TARGET_FILE:read_message_box>)
add_test(NAME Windows.InstallAndUninstall
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/windows_installer.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION})
