# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# A program for the browser: NAME.js (emscripten's loader) and NAME.wasm, with the page of
# sweeplet's own that starts them (NAME.html, the page's script and style, its icon), all in the
# folder of the program.
function(sweeplet_web_page target)
    set(webSources ${PROJECT_SOURCE_DIR}/web)
    set(webIcon ${PROJECT_SOURCE_DIR}/assets/icon.png)
    set_target_properties(${target} PROPERTIES SUFFIX .js)
    # The loader is a factory, sweepletProgram(settings), that the page calls once for each start
    # of the program, with the module it compiled once. It builds no code at run time (no eval
    # or new Function, for pages under a strict Content-Security-Policy), runs only in a page,
    # takes no settings from the page but the few it gives, and has no file system: the program
    # reads none, and writes to the console alone. Its allocator is emscripten's smallest: the
    # program allocates little, and the page waits for every byte.
    target_link_options(${target} PRIVATE
        "SHELL:-s MODULARIZE=1" "SHELL:-s EXPORT_NAME=sweepletProgram"
        "SHELL:-s DYNAMIC_EXECUTION=0" "SHELL:-s ENVIRONMENT=web" "SHELL:-s FILESYSTEM=0"
        "SHELL:-s INCOMING_MODULE_JS_API=instantiateWasm,print,printErr,onAbort"
        "SHELL:-s MALLOC=emmalloc")
    set(PROGRAM ${target})
    set(DESCRIPTION "A vacuum cleaner in a world of two rooms: put rubbish in the rooms, then let \
it clean.")
    configure_file(${webSources}/sweeplet.html.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html
                   @ONLY)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        set(folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(page ${folder}/${target}.html ${folder}/sweeplet-page.js ${folder}/sweeplet.css
             ${folder}/sweeplet-icon.png)
    add_custom_command(
        OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html
                ${folder}/${target}.html
        COMMAND ${CMAKE_COMMAND} -E copy ${webSources}/sweeplet-page.js ${webSources}/sweeplet.css
                ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${webIcon} ${folder}/sweeplet-icon.png
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}.page.html ${webSources}/sweeplet-page.js
                ${webSources}/sweeplet.css ${webIcon}
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${page})
    add_dependencies(${target} ${target}_page)
endfunction()
