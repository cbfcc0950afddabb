# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# `make package-web` makes build-web/sweeplet-VERSION-web.zip: one folder that works on any static
# web server, with the page and the program, index.html the same page, the licence, a README, and
# the notices and licence texts of what emscripten linked into sweeplet.js and sweeplet.wasm. Its
# files lie in it in a fixed order with fixed times. Beside it, its SPDX bill of materials, written
# from the list that writes the notices, and SHA256SUMS.
include(PackageLibraries)
execute_process(COMMAND dpkg-query -W -f=\${Version} emscripten
                OUTPUT_VARIABLE emscriptenVersion COMMAND_ERROR_IS_FATAL ANY)
set(inEmscripten "in the Debian 12 source package emscripten ${emscriptenVersion}")
set(emscriptenPurl "pkg:deb/debian/emscripten@${emscriptenVersion}?arch=source&distro=debian-12")
set(emscriptenTexts licenses/emscripten/copyright)
sweeplet_write_libraries(webLibraries ${PROJECT_BINARY_DIR}/web-libraries.txt
    "sweeplet|sweeplet|${PROJECT_VERSION}|MIT|LICENSE.txt|the program, its component layer, its page and its pictures|its source tarball sweeplet-${PROJECT_VERSION}.tar.gz||"
    "emscripten|Emscripten's runtime|${emscriptenVersion}|MIT OR NCSA|${emscriptenTexts}|the loader in sweeplet.js, embind (its binding of C++ to JavaScript) and emmalloc (the memory allocator)|the Debian 12 source package emscripten ${emscriptenVersion}|${emscriptenPurl}|"
    "libcxx|libc++ and libc++abi||Apache-2.0 WITH LLVM-exception|${emscriptenTexts}|LLVM's C++ library|system/lib/libcxx and libcxxabi ${inEmscripten}|${emscriptenPurl}|emscripten"
    "compiler-rt|compiler-rt||Apache-2.0 WITH LLVM-exception|${emscriptenTexts}|LLVM's compiler runtime|system/lib/compiler-rt ${inEmscripten}|${emscriptenPurl}|emscripten"
    "musl|musl||MIT|licenses/emscripten/musl-COPYRIGHT|the C library|system/lib/libc/musl ${inEmscripten}|${emscriptenPurl}|emscripten")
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
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DZIP=${PROJECT_BINARY_DIR}/${webPackage}.zip
            -DLIBRARIES=${PROJECT_BINARY_DIR}/web-libraries.txt -DFOLDER=${stage}
            -P ${PROJECT_SOURCE_DIR}/cmake/WebBill.cmake
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS sweeplet
    VERBATIM)
