# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes a C++ source that builds the file INPUT into the program under the path PATH, as an
# EmbeddedFile of the browser's backend (vcl/dom/EmbeddedFile.h).
#
#   cmake -DINPUT=file -DPATH=:/name -DOUTPUT=file.cpp -P EmbedFile.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line.
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
get_filename_component(name ${INPUT} NAME)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "// Written by the build from ${name}.
#include \"vcl/EmbeddedFile.h\"

namespace {
const unsigned char bytes[] = {
${bytes}
};
const EmbeddedFile file(\"${PATH}\", bytes, sizeof bytes);
} // namespace
" @ONLY)
