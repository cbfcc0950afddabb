# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes the designed place of the window and of each of its controls, from the build's facts of
# the window (window/window_facts.tsv), as a C++ header of QRect constants named after them: for
# code that builds the same window without reading its definition, the benchmarks' bare Qt window.
# Usage: cmake -DINPUT=window_facts.tsv -DOUTPUT=DesignedPlaces.h -P DesignedPlaces.cmake
file(STRINGS "${INPUT}" lines)
set(text "\t[^\t]*")
set(number "\t(-?[0-9]+)")
set(places "")
foreach(line IN LISTS lines)
    if(line MATCHES "^(window|control)\t([A-Za-z0-9_]+)${text}${text}${text}${number}${number}${number}${number}\t")
        string(APPEND places "inline constexpr QRect ${CMAKE_MATCH_2}{${CMAKE_MATCH_3}, "
                             "${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}};\n")
    endif()
endforeach()
file(WRITE "${OUTPUT}.new" "// Written from ${INPUT} by DesignedPlaces.cmake.\n#pragma once\n\n"
                           "#include <QRect>\n\nnamespace DesignedPlace {\n${places}}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
