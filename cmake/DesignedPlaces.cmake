# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes the designed place of each object of a window definition, the window's own among them,
# as a C++ header of QRect constants named after the objects: for code that builds the same
# window without reading its definition, the benchmarks' bare Qt window.
# Usage: cmake -DINPUT=Form1.dfm.in -DOUTPUT=DesignedPlaces.h -P DesignedPlaces.cmake
file(STRINGS "${INPUT}" lines)
set(places "")
macro(write_place)
    if(DEFINED name AND DEFINED place_Left AND DEFINED place_Top AND DEFINED place_Width
       AND DEFINED place_Height)
        string(APPEND places "inline constexpr QRect ${name}{${place_Left}, ${place_Top}, "
                             "${place_Width}, ${place_Height}};\n")
    endif()
    unset(name)
    foreach(side Left Top Width Height)
        unset(place_${side})
    endforeach()
endmacro()
foreach(line IN LISTS lines)
    if(line MATCHES "^ *object ([A-Za-z0-9_]+):")
        write_place()
        set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ *(Left|Top|Width|Height) = (-?[0-9]+)$")
        set(place_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    elseif(line MATCHES "^ *end$")
        write_place()
    endif()
endforeach()
file(WRITE "${OUTPUT}.new" "// Written from ${INPUT} by DesignedPlaces.cmake.\n#pragma once\n\n"
                           "#include <QRect>\n\nnamespace DesignedPlace {\n${places}}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
