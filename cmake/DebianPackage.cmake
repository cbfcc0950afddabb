# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make package` makes a Debian package of what the build installs, and a debug package beside it.
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME sweeplet)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "sweeplet shows a world of two rooms with a vacuum in one of them.
Choose the room the vacuum stands in, mark rubbish in either room and press
\"clean\": the vacuum cleans the room it stands in, goes over to the other room
if that one holds rubbish, and writes what it did into a text box.

Every control can be used from the keyboard and is named for screen readers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a platform plugin, which no linked library names; on a Wayland desktop it
# opens as a native Wayland window with qt6-wayland's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The program is packaged stripped; its debug symbols go into sweeplet-dbgsym, which names its
# source so that lintian sees the two packages as one build.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE sweeplet)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/MendDebianPackage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/MendDebianPackage.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
