# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes the window definition with each picture's bytes in place: a line
#     @picture CLASS FILE@
# becomes the hex of the picture class's name (one length byte, then the name), the file's
# size (four bytes, little-endian) and the file's bytes, 32 bytes a line.
# Usage: cmake -DTEMPLATE=... -DASSETS=... -DOUTPUT=... -P EmbedPictures.cmake

function(byte_hex value out)
    math(EXPR byte "${value} & 255" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" byte "${byte}")
    string(LENGTH "${byte}" length)
    if(length EQUAL 1)
        set(byte "0${byte}")
    endif()
    set(${out} "${byte}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" text)
string(REGEX MATCHALL "@picture [A-Za-z]+ [A-Za-z0-9_.]+@" placeholders "${text}")
foreach(placeholder IN LISTS placeholders)
    string(REGEX MATCH "@picture ([A-Za-z]+) ([A-Za-z0-9_.]+)@" _ "${placeholder}")
    set(class "${CMAKE_MATCH_1}")
    set(picture "${ASSETS}/${CMAKE_MATCH_2}")

    string(LENGTH "${class}" classLength)
    byte_hex(${classLength} hex)
    string(HEX "${class}" classHex)
    string(APPEND hex "${classHex}")
    file(SIZE "${picture}" size)
    foreach(shift 0 8 16 24)
        byte_hex("${size} >> ${shift}" byte)
        string(APPEND hex "${byte}")
    endforeach()
    file(READ "${picture}" bytesHex HEX)
    string(APPEND hex "${bytesHex}")

    string(TOUPPER "${hex}" hex)
    string(REGEX REPLACE "(................................................................)" "\\1\n"
           hex "${hex}")
    string(REGEX REPLACE "\n$" "" hex "${hex}")
    string(REGEX MATCH "\n( *)${placeholder}" _ "${text}")
    string(REPLACE "\n" "\n${CMAKE_MATCH_1}" hex "${hex}")
    string(REPLACE "${placeholder}" "${hex}" text "${text}")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
