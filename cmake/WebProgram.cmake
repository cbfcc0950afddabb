# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# A program for the browser: NAME.js and NAME.wasm, with the page of sweeplet's own that loads them
# through Qt's loader (NAME.html, qtloader.js, the page's script and style, its icon), all in the
# folder of the program.
find_file(qtLoader qtloader.js PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms
          NO_DEFAULT_PATH REQUIRED)

function(sweeplet_web_page target)
    set(webSources ${PROJECT_SOURCE_DIR}/web)
    set(webIcon ${PROJECT_SOURCE_DIR}/assets/icon.png)
    set_target_properties(${target} PROPERTIES SUFFIX .js)
    # Qt's link turns exception catching off with a setting that comes after the program's own
    # options; a library entry comes later still.
    target_link_libraries(${target} PRIVATE -sDISABLE_EXCEPTION_CATCHING=0)
    # What Qt's own page set-up would add: the runtime functions Qt's wasm platform calls, and
    # room for the program to start in without growing its memory.
    target_link_options(${target} PRIVATE "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
                        "SHELL:-s INITIAL_MEMORY=50MB")
    # The pictures are decoded by the layer; Qt's image format plugins would only add weight.
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
    set(PROGRAM ${target})
    set(DESCRIPTION "A vacuum cleaner in a world of two rooms: put rubbish in the rooms, then let \
it clean.")
    configure_file(${webSources}/sweeplet.html.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html
                   @ONLY)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        set(folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(page ${folder}/${target}.html ${folder}/qtloader.js ${folder}/sweeplet-page.js
             ${folder}/sweeplet.css ${folder}/sweeplet-icon.png)
    add_custom_command(
        OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html
                ${folder}/${target}.html
        COMMAND ${CMAKE_COMMAND} -E copy ${qtLoader} ${webSources}/sweeplet-page.js
                ${webSources}/sweeplet.css ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${webIcon} ${folder}/sweeplet-icon.png
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html ${qtLoader}
                ${webSources}/sweeplet-page.js ${webSources}/sweeplet.css ${webIcon}
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${page})
    add_dependencies(${target} ${target}_page)
endfunction()
