# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make package-windows` makes a portable zip and an installer of what the Windows build
# installs: the program, its licence, the README, and the notices and licence texts of the
# libraries linked into it, with where their exact sources come from.
include(LibrarySources)
configure_file(${PROJECT_SOURCE_DIR}/desktop/THIRD-PARTY-NOTICES.txt.in THIRD-PARTY-NOTICES.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
        DESTINATION .)
# The picture the README shows.
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png DESTINATION docs)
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

set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME sweeplet)
set(CPACK_PACKAGE_VENDOR "sweeplet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY sweeplet)
set(CPACK_PACKAGE_FILE_NAME sweeplet-${PROJECT_VERSION}-win64)
# The installer's licence page wraps the text to its own width: it is given the licence with each
# paragraph on one line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenceText)
foreach(pass 1 2)
    string(REGEX REPLACE "([^\n])\n([^\n])" "\\1 \\2" licenceText "${licenceText}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/LICENSE-paragraphs.txt "${licenceText}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE-paragraphs.txt)
set(CPACK_NSIS_INSTALLED_ICON_NAME sweeplet.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
# The installer is named apart from the zip; its script is cmake/NSIS.template.in.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
include(CPack)
