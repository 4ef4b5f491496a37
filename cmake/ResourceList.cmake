# "<first>|<second>" into the two variables named.
macro(split_entry entry first_var second_var)
    string(REPLACE "|" ";" _split_parts "${entry}")
    list(GET _split_parts 0 ${first_var})
    list(GET _split_parts 1 ${second_var})
endmacro()

# Writes a Qt resource list. Each entry of FILES is "<alias>|<absolute path>".
# The file is rewritten only when its content changes, so an unchanged payload
# is not compiled again.
function(write_resource_list output prefix)
    cmake_parse_arguments(arg "" "" "FILES" ${ARGN})
    set(content "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
    foreach(entry ${arg_FILES})
        split_entry("${entry}" alias path)
        foreach(text alias path)
            string(REPLACE "&" "&amp;" ${text} "${${text}}")
            string(REPLACE "<" "&lt;" ${text} "${${text}}")
            string(REPLACE "\"" "&quot;" ${text} "${${text}}")
        endforeach()
        string(APPEND content "    <file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    string(APPEND content "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT "${output}" CONTENT "${content}" @ONLY)
endfunction()

# Records the XXH3 hash and size of each archive file in a file of its own at
# ":/.checksums/<alias>", which deployment checks every byte it writes against.
# ENTRIES are "<alias>|<absolute path>"; the recorded files' entries are appended
# to the list named by out_var, and the command that writes them to target.
function(add_checksum_entries out_var target folder)
    cmake_parse_arguments(arg "" "" "ENTRIES" ${ARGN})
    set(listing "")
    set(recorded_entries "")
    set(outputs "")
    set(sources "")
    foreach(entry ${arg_ENTRIES})
        split_entry("${entry}" alias path)
        set(record "${folder}/.checksums/${alias}")
        string(APPEND listing "${record}|${path}\n")
        list(APPEND recorded_entries ".checksums/${alias}|${record}")
        list(APPEND outputs "${record}")
        list(APPEND sources "${path}")
    endforeach()
    set(listing_file "${folder}/checksums.list")
    file(CONFIGURE OUTPUT "${listing_file}" CONTENT "${listing}" @ONLY)
    find_program(XXHSUM xxhsum REQUIRED)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -DLISTING=${listing_file} -DXXHSUM=${XXHSUM}
                -P ${PROJECT_SOURCE_DIR}/cmake/WriteChecksums.cmake
        DEPENDS ${sources} ${listing_file} ${PROJECT_SOURCE_DIR}/cmake/WriteChecksums.cmake
        COMMENT "Recording the checksums of ${target}" VERBATIM)
    add_custom_target(${target} DEPENDS ${outputs})
    set(${out_var} ${${out_var}} ${recorded_entries} PARENT_SCOPE)
endfunction()
