# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# CPack runs this before it builds the Debian packages and again after. Before, it strips the
# compiler's version stamps from the program, as Debian's own packages are stripped. After, it
# mends the debug package, which CPack 3.25 builds with absolute paths in its md5sums, with
# executable .debug files and without a copyright file: like a dbgsym package that Debian builds,
# it gets a usr/share/doc link to the program's documentation.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    execute_process(COMMAND objcopy --remove-section=.comment
                            ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/sweeplet COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "/([^/_]+)-dbgsym_[^/]+\\.ddeb$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(root ${CPACK_TOPLEVEL_DIRECTORY}/${name}-dbgsym-mended)
    file(REMOVE_RECURSE ${root})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY ${root}/usr/share/doc)
    file(CREATE_LINK ${name} ${root}/usr/share/doc/${name}-dbgsym SYMBOLIC)
    file(GLOB_RECURSE debugFiles RELATIVE ${root} ${root}/usr/lib/debug/*.debug)
    set(md5sums "")
    foreach(file IN LISTS debugFiles)
        file(CHMOD ${root}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 ${root}/${file} sum)
        string(APPEND md5sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${root}/DEBIAN/md5sums "${md5sums}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
