# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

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
