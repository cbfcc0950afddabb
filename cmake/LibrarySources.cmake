# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# What the packages' notices say of the sources that the linked Qt and libjpeg-turbo were built
# from, as the toolchain wrote it beside them: librarySources, one line a package, and qtPatching,
# a sentence on how Qt's source was changed: Debian's fixes, or whatever a folder of one's own
# holds.
file(STRINGS ${QT6_INSTALL_PREFIX}/sources librarySources)
list(JOIN librarySources "\n    " librarySources)
if(librarySources MATCHES "qt6-base [^,]*, changed")
    set(qtPatching "Qt was built from the folder named above, as changed there.")
else()
    set(qtPatching "Qt was built with Debian's security and upstream fixes alone.")
endif()

# The Debian versions of the two source packages, and whether Qt's was changed.
file(STRINGS ${QT6_INSTALL_PREFIX}/sources sourceLines)
foreach(line IN LISTS sourceLines)
    if(line MATCHES "^([^ ]+) ([^ ,]+)(,.*)?$")
        set(debianSource_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        set(debianSourceChanged_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    endif()
endforeach()

include(PackageLibraries)
