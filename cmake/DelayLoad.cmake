# Windows resolves a program's import table before any of its code runs, searching the
# program's own folder first for every DLL but the system's known ones. keelview_delay_load()
# links the given Windows libraries delay-loaded instead: each is loaded on its first call, by
# then from the system folder only. The delay-load import libraries are made at configure time
# from MinGW's own import libraries.
# The linker drops the stub of an import that is called only through its __imp_ pointer, and a
# delay-load stub is what that pointer starts at; so the linker is told that every stub is wanted.
find_program(KEELVIEW_NM NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-nm REQUIRED)
find_program(KEELVIEW_DLLTOOL NAMES ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-dlltool REQUIRED)

function(keelview_delay_load_library name out_linker_input)
    find_library(import_library_${name} NAMES lib${name}.a REQUIRED)
    set(import_library ${import_library_${name}})
    execute_process(COMMAND ${KEELVIEW_DLLTOOL} --identify ${import_library}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${KEELVIEW_NM} --defined-only ${import_library}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "__imp__[^\r\n]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^__imp__" "")
    list(JOIN imports "\n" exports)
    list(TRANSFORM imports PREPEND "-u _" OUTPUT_VARIABLE wanted)
    list(JOIN wanted "\n" wanted)
    set(folder ${CMAKE_BINARY_DIR}/delay-load)
    file(WRITE ${folder}/${name}.def "LIBRARY \"${dll}\"\nEXPORTS\n${exports}\n")
    file(WRITE ${folder}/${name}.options "${wanted}\n")
    set(library ${folder}/lib${name}_delay.a)
    execute_process(COMMAND ${KEELVIEW_DLLTOOL} --kill-at --input-def ${folder}/${name}.def
                            --dllname ${dll} --output-delaylib ${library}
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${out_linker_input} -Wl,@${folder}/${name}.options ${library} PARENT_SCOPE)
endfunction()

# Ahead of the libraries that call these DLLs, so that each function is bound to its delay-load
# stub before the linker meets the ordinary import library.
function(keelview_delay_load target)
    foreach(name IN LISTS ARGN)
        keelview_delay_load_library(${name} linker_input)
        target_link_libraries(${target} PRIVATE ${linker_input})
    endforeach()
endfunction()
