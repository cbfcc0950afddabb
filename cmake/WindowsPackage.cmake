# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make package-windows` makes a portable zip and an installer of what the Windows build
# installs: the program, its licence, the README and its pages, and the notices and licence
# texts of the libraries linked into it, with where their exact sources come from; beside them
# the SPDX bill of materials of what they hold, written from the same list as the notices, and
# SHA256SUMS.
include(LibrarySources)
foreach(package mingw-w64-x86-64-dev gcc-mingw-w64-base)
    execute_process(COMMAND dpkg-query -W -f=\${Version}|\${source:Package}|\${source:Version}
                            ${package}
                    OUTPUT_VARIABLE installed COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" installed "${installed}")
    list(GET installed 0 binaryVersion_${package})
    list(GET installed 1 sourcePackage_${package})
    list(GET installed 2 sourceVersion_${package})
endforeach()
set(qtSource ${debianSource_qt6-base})
set(jpegSource ${debianSource_libjpeg-turbo})
set(mingwSource ${sourceVersion_mingw-w64-x86-64-dev})
set(gccSource ${sourceVersion_gcc-mingw-w64-base})
set(gccVersion ${binaryVersion_gcc-mingw-w64-base})
set(inQt "in Qt Base's source")
set(qtPurl "pkg:deb/debian/qt6-base@${qtSource}?arch=source&distro=debian-12")
if(debianSourceChanged_qt6-base)
    set(qtSourceText "the Debian 12 source package qt6-base ${qtSource}, changed (see below)")
else()
    set(qtSourceText "the Debian 12 source package qt6-base ${qtSource}")
endif()
sweeplet_write_libraries(windowsLibraries ${PROJECT_BINARY_DIR}/windows-libraries.txt
    "sweeplet|sweeplet|${PROJECT_VERSION}|MIT|LICENSE.txt|the program|its source tarball sweeplet-${PROJECT_VERSION}.tar.gz||"
    "qtbase|Qt Base|${qtSource}|LGPL-3.0-only|licenses/qtbase/|Core, Gui, Widgets and the windows platform plugin|${qtSourceText}|${qtPurl}|"
    "libjpeg-turbo|libjpeg-turbo|${jpegSource}|IJG AND BSD-3-Clause AND Zlib|licenses/libjpeg-turbo/|the room picture's decoder|the Debian 12 source package libjpeg-turbo ${jpegSource}|pkg:deb/debian/libjpeg-turbo@${jpegSource}?arch=source&distro=debian-12|"
    "mingw-w64|The MinGW-w64 runtime and winpthreads|${mingwSource}|ZPL-2.1 AND MIT AND LicenseRef-public-domain|licenses/mingw-w64/|the C runtime and the threads|the Debian 12 source package mingw-w64 ${mingwSource}|pkg:deb/debian/mingw-w64@${mingwSource}?arch=source&distro=debian-12|"
    "gcc-runtime|The GCC runtime (libgcc, libstdc++, libssp)|${gccVersion}|GPL-3.0-or-later WITH GCC-exception-3.1|licenses/gcc-runtime/|the C++ runtime, the checks of the stack and of fortified calls|the Debian 12 source package gcc-mingw-w64 ${gccSource}|pkg:deb/debian/gcc-mingw-w64@${gccSource}?arch=source&distro=debian-12|"
    "freetype|FreeType||FTL AND Zlib|FTL.txt, Zlib.txt|fonts|src/3rdparty/freetype ${inQt}|${qtPurl}|qtbase"
    "harfbuzz|HarfBuzz||MIT-Modern-Variant AND ISC|Harfbuzz.txt, ISC.txt|text shaping|src/3rdparty/harfbuzz-ng ${inQt}|${qtPurl}|qtbase"
    "pcre2|PCRE2|10.40|BSD-3-Clause AND BSD-2-Clause|BSD-3-clause.txt, BSD-2-clause.txt|regular expressions, its JIT compiler SLJIT|src/3rdparty/pcre2 ${inQt}|${qtPurl}|qtbase"
    "libpng|libpng|1.6.39|libpng-2.0|libpng.txt|PNG pictures|src/3rdparty/libpng ${inQt}|${qtPurl}|qtbase"
    "zlib|zlib|1.2.13|Zlib|Zlib.txt|compression|src/3rdparty/zlib ${inQt}|${qtPurl}|qtbase"
    "sha3|The Keccak code of SHA-3||CC0-1.0 AND LicenseRef-brg-endian|CC0-1.0.txt, brg-endian.txt|hashes, brg_endian.h by Brian Gladman|src/3rdparty/sha3 ${inQt}|${qtPurl}|qtbase"
    "easing|Robert Penner's easing equations||BSD-3-Clause|BSD-3-clause.txt|animation curves|src/3rdparty/easing ${inQt}|${qtPurl}|qtbase"
    "double-conversion|double-conversion||BSD-3-Clause|BSD-3-clause.txt|numbers to and from text|src/3rdparty/double-conversion ${inQt}|${qtPurl}|qtbase"
    "rfc6234|SHA-2 of RFC 6234||BSD-3-Clause|BSD-3-clause.txt|hashes|src/3rdparty/rfc6234 ${inQt}|${qtPurl}|qtbase"
    "tinycbor|TinyCBOR||MIT|Expat.txt|CBOR|src/3rdparty/tinycbor ${inQt}|${qtPurl}|qtbase"
    "md4c|MD4C||MIT|Expat.txt|Markdown|src/3rdparty/md4c ${inQt}|${qtPurl}|qtbase"
    "md5|MD5||LicenseRef-public-domain|no text: public domain|hashes|src/3rdparty/md5 ${inQt}|${qtPurl}|qtbase"
    "unicode|The Unicode Character Database||Unicode-DFS-2016|Unicode.txt|character properties|src/corelib/text/qunicodetables.cpp ${inQt}|${qtPurl}|qtbase")
configure_file(${PROJECT_SOURCE_DIR}/desktop/THIRD-PARTY-NOTICES.txt.in THIRD-PARTY-NOTICES.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
        DESTINATION .)
# The pages the README links to and the picture it shows.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses)
# The licence texts of the libraries Qt carries copies of, one file each, from the licence
# paragraphs of Debian's copyright file of Qt.
set(qtCopyright ${QT6_INSTALL_PREFIX}/licenses/qtbase/copyright)
if(NOT EXISTS ${qtCopyright})
    message(FATAL_ERROR "${qtCopyright} is missing: the notices of the libraries that Qt carries "
                        "are read from the copyright file of the Qt source the toolchain was built from")
endif()
file(READ ${qtCopyright} copyrightText)
set(bundledLicences ${PROJECT_BINARY_DIR}/licenses/qtbase-3rdparty)
foreach(licence FTL Harfbuzz ISC BSD-3-clause BSD-2-clause libpng Zlib CC0-1.0 brg-endian Expat
                Unicode)
    # The last paragraph that names the licence holds its text, each line indented by a space and
    # an empty line written as a full stop.
    string(FIND "${copyrightText}" "\nLicense: ${licence}\n" start REVERSE)
    if(start EQUAL -1)
        message(FATAL_ERROR "${qtCopyright} has no text of the licence ${licence}")
    endif()
    string(SUBSTRING "${copyrightText}" ${start} -1 licenceText)
    string(FIND "${licenceText}" "\n\n" end)
    string(SUBSTRING "${licenceText}" 0 ${end} licenceText)
    string(REGEX REPLACE "^\nLicense: [^\n]*\n" "" licenceText "${licenceText}")
    string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" licenceText "${licenceText}")
    string(REGEX REPLACE "(^|\n) \\.(\n|$)" "\\1\\2" licenceText "${licenceText}")
    string(REGEX REPLACE "(^|\n) " "\\1" licenceText "${licenceText}")
    file(WRITE ${bundledLicences}/${licence}.txt "${licenceText}\n")
endforeach()
install(DIRECTORY ${bundledLicences}/ DESTINATION licenses/qtbase/3rdparty)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/mingw-w64)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/gcc-runtime)

# The installer's licence page wraps the text to its own width: it is given the licence with each
# paragraph on one line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenceText)
foreach(pass 1 2)
    string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" licenceText "${licenceText}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/LICENSE-paragraphs.txt "${licenceText}")

# What cmake/MakeWindowsPackages.cmake, run at packaging time, needs of this build.
set(packageName sweeplet-${PROJECT_VERSION}-win64)
set(packageVendor "sweeplet developers")
string(REGEX REPLACE ".*<(.*)>" "\\1" contactAddress "${maintainer}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageSettings.cmake.in
               ${PROJECT_BINARY_DIR}/WindowsPackageSettings.cmake @ONLY)
# The packages, their bill of materials and SHA256SUMS in the build folder, the source tarball
# among them where the source is a git clone.
add_custom_target(package_windows
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DOUTPUT=${PROJECT_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsPackages.cmake
    DEPENDS sweeplet
    VERBATIM)
