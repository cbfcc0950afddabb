# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Installs what a Linux desktop wants beside the program: its desktop entry, icon, AppStream
# metainfo, man page, changelog and copyright.
include(GNUInstallDirs)

# The metainfo, the man page and the changelog take the version from project() and the day of
# its release from here; Debian wants its man pages and changelogs gzipped without a time stamp.
set(releaseDate 2026-12-22)
execute_process(COMMAND date --utc --rfc-email --date=${releaseDate}
                OUTPUT_VARIABLE changelogDate OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(desktop ${PROJECT_SOURCE_DIR}/desktop)
set(generated ${PROJECT_BINARY_DIR}/desktop)
configure_file(${desktop}/${appId}.metainfo.xml.in ${generated}/${appId}.metainfo.xml @ONLY)
configure_file(${desktop}/sweeplet.1.in ${generated}/sweeplet.1 @ONLY)
configure_file(${desktop}/changelog.in ${generated}/changelog @ONLY)
foreach(page sweeplet.1 changelog)
    add_custom_command(OUTPUT ${generated}/${page}.gz COMMAND gzip -9nkf ${page}
                       DEPENDS ${generated}/${page} WORKING_DIRECTORY ${generated} VERBATIM)
endforeach()
add_custom_target(compressed_pages ALL DEPENDS ${generated}/sweeplet.1.gz ${generated}/changelog.gz)

install(FILES ${desktop}/${appId}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon at every size of the hicolor theme, and as SVG.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${generated}/${appId}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/sweeplet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The upstream changelog, and the licences in Debian's machine-readable form: debian/copyright,
# which the Debian package installs too.
install(FILES ${generated}/changelog.gz ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
