# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make package-web` makes build-web/sweeplet-VERSION-web.zip: one folder that works on any static
# web server, with the page and the program, index.html the same page, the licence, a README, and
# the notices and licence texts of what emscripten linked into sweeplet.js and sweeplet.wasm. Its
# files lie in it in a fixed order with fixed times.
execute_process(COMMAND dpkg-query -W -f=\${Version} emscripten
                OUTPUT_VARIABLE emscriptenVersion COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/web/THIRD-PARTY-NOTICES.txt.in
               web-package/THIRD-PARTY-NOTICES.txt @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/README.txt.in web-package/README.txt @ONLY)

set(webPackage sweeplet-${PROJECT_VERSION}-web)
set(stage ${PROJECT_BINARY_DIR}/web-package/${webPackage})
set(page sweeplet.html sweeplet.js sweeplet.wasm sweeplet-page.js sweeplet.css sweeplet-icon.png)
list(TRANSFORM page PREPEND ${PROJECT_BINARY_DIR}/)
set(emscriptenRoot ${EMSCRIPTEN_ROOT_PATH})
if(NOT emscriptenRoot)
    set(emscriptenRoot /usr/share/emscripten)
endif()
add_custom_target(package_web
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${PROJECT_BINARY_DIR}/${webPackage}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/licenses/emscripten
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/sweeplet.html ${stage}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy web-package/README.txt web-package/THIRD-PARTY-NOTICES.txt
            ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/emscripten/copyright
            ${stage}/licenses/emscripten/copyright
    COMMAND ${CMAKE_COMMAND} -E copy ${emscriptenRoot}/system/lib/libc/musl/COPYRIGHT
            ${stage}/licenses/emscripten/musl-COPYRIGHT
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DZIP=${PROJECT_BINARY_DIR}/${webPackage}.zip -DFOLDER=${stage}
            -P ${PROJECT_SOURCE_DIR}/cmake/ZipFolder.cmake
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS sweeplet
    VERBATIM)
