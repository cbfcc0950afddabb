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

# sweeplet_write_libraries(NOTICES_VARIABLE LIST_FILE ENTRY...): from one list of what a
# package carries, both the notices' paragraphs on it (into the variable named) and the table
# that tools/write_sbom.py turns into its SPDX bill of materials (LIST_FILE), so that the two
# cannot disagree. Each entry is "id|name|version|SPDX licence|licence texts|what it is|source|
# package URL|id it is carried inside"; an empty version is unknown, an empty last field means
# it is linked into the program itself. The entry "sweeplet" is the program.
function(sweeplet_write_libraries variable listFile)
    set(notices "")
    set(carried "")
    set(table "")
    foreach(entry IN LISTS ARGN)
        string(REPLACE "|" ";" fields "${entry}")
        list(LENGTH fields count)
        if(NOT count EQUAL 9)
            message(FATAL_ERROR "a library entry has ${count} fields, not 9: ${entry}")
        endif()
        list(GET fields 0 id)
        list(GET fields 1 name)
        list(GET fields 2 version)
        list(GET fields 3 licence)
        list(GET fields 4 texts)
        list(GET fields 5 what)
        list(GET fields 6 source)
        list(GET fields 8 inside)
        string(APPEND table "${entry}\n")
        set(title "${name}")
        if(NOT version STREQUAL "")
            string(APPEND title " ${version}")
        endif()
        if(id STREQUAL "sweeplet")
            # The program itself, whose licence the notices give first.
        elseif(inside STREQUAL "")
            string(APPEND notices "${title}\n    ${what}\n    Licence: ${licence}; texts in ${texts}\n"
                                  "    Source: ${source}\n")
        else()
            string(APPEND carried "    ${title}: ${what}\n        Licence: ${licence} (${texts})\n"
                                  "        Source: ${source}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${listFile} CONTENT "${table}" @ONLY)
    set(${variable} "${notices}" PARENT_SCOPE)
    set(${variable}Carried "${carried}" PARENT_SCOPE)
endfunction()
