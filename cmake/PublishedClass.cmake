# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes the tables of what a window class publishes to its definition, read from the class's
# declaration as moc reads a Qt class: the lines after VCL_PUBLISHED up to the next access
# specifier, each a control field
#     TButton* Button1 = nullptr;
# or a handler
#     void Button1Click(TObject* Sender);
# Any other line there stops the build with its place.
#
#   cmake -DHEADER=file -DNAME=name -DOUTPUT=file -P PublishedClass.cmake
file(STRINGS ${HEADER} lines)
set(name "[A-Za-z_][A-Za-z0-9_]*")
set(space "[ \t]*")
set(className)
set(inSection FALSE)
set(number 0)
set(fields)
set(handlers)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*" "" code "${line}")
    string(STRIP "${code}" code)
    if(code MATCHES "^class (${name}) : public ${name} {$")
        set(candidate ${CMAKE_MATCH_1})
    elseif(code STREQUAL "VCL_PUBLISHED")
        set(className ${candidate})
        set(inSection TRUE)
    elseif(inSection AND code MATCHES "^(public|protected|private):$|^};$")
        set(inSection FALSE)
    elseif(inSection AND code MATCHES "^(${name})${space}\\*${space}(${name})${space}(=${space}nullptr${space})?;$")
        list(APPEND fields "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    elseif(inSection AND code MATCHES "^void (${name})\\(TObject${space}\\*${space}(${name})?\\);$")
        list(APPEND handlers ${CMAKE_MATCH_1})
    elseif(inSection AND NOT code STREQUAL "")
        message(FATAL_ERROR "${HEADER}:${number}: a published section holds control fields and "
                            "handlers taking TObject* alone, not: ${code}")
    endif()
endforeach()
if(NOT className)
    message(FATAL_ERROR "${HEADER}: no class with a VCL_PUBLISHED section")
endif()

set(text "// Written by the build from ${NAME}: what ${className} publishes to its definition.\n")
string(APPEND text "#include \"${HEADER}\"\n\nnamespace {\n")
set(fieldsSpan "{}")
if(fields)
    string(APPEND text "const PublishedField fields[] = {\n")
    foreach(field IN LISTS fields)
        string(REPLACE ":" ";" field ${field})
        list(GET field 0 type)
        list(GET field 1 member)
        string(APPEND text "    {\"${member}\", \"${type}*\",\n"
            "     [](TForm& form, TObject* control) {\n"
            "         auto* typed = dynamic_cast<${type}*>(control);\n"
            "         static_cast<${className}&>(form).${member} = typed;\n"
            "         return typed != nullptr;\n"
            "     },\n"
            "     [](const TForm& form) -> TObject* {\n"
            "         return static_cast<const ${className}&>(form).${member};\n"
            "     }},\n")
    endforeach()
    string(APPEND text "};\n")
    set(fieldsSpan fields)
endif()
set(handlersSpan "{}")
if(handlers)
    string(APPEND text "const PublishedHandler handlers[] = {\n")
    foreach(handler IN LISTS handlers)
        string(APPEND text "    {\"${handler}\", [](TForm& form, TObject* sender) {\n"
            "         static_cast<${className}&>(form).${handler}(sender);\n"
            "     }},\n")
    endforeach()
    string(APPEND text "};\n")
    set(handlersSpan handlers)
endif()
string(APPEND text "} // namespace\n\n"
    "const PublishedClass ${className}::publishedClass = {\"${className}\", ${fieldsSpan}, "
    "${handlersSpan}};\n")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
