# The payload's service package. A manifest that records a service version promises
# the package that a repair and an upgrade install from the install folder: the payload
# carries it, and a rule of the manifest puts it there.
set(service_package ZQKeelviewServiceSetup.msi)

# The sample payload's package, built by wixl from resources/service: its entry
# "app/<package>|<built package>" into the list named by entries_var.
function(add_sample_service_package entries_var)
    find_program(WIXL wixl REQUIRED)
    set(source_dir ${PROJECT_SOURCE_DIR}/resources/service)
    set(built ${CMAKE_CURRENT_BINARY_DIR}/service/${service_package})
    add_custom_command(OUTPUT ${built}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/service
        COMMAND ${WIXL} -o ${built} ZQKeelviewServiceSetup.wxs
        WORKING_DIRECTORY ${source_dir}
        DEPENDS ${source_dir}/ZQKeelviewServiceSetup.wxs ${source_dir}/ZQKeelviewService.exe
        COMMENT "Building the sample service package" VERBATIM)
    set(${entries_var} ${${entries_var}} "app/${service_package}|${built}" PARENT_SCOPE)
endfunction()

# Fails the configuration when the manifest records a service version while no
# rule names the package or the payload does not carry it.
function(require_service_package manifest)
    cmake_parse_arguments(arg "" "" "ENTRIES" ${ARGN})
    file(READ ${manifest} text)
    if(NOT text MATCHES "<srv_version>[ \t\r\n]*([^< \t\r\n]+)")
        return()
    endif()
    set(version ${CMAKE_MATCH_1})
    string(FIND "${text}" "<source-name>${service_package}</source-name>" named)
    set(carried FALSE)
    foreach(entry ${arg_ENTRIES})
        split_entry("${entry}" alias path)
        get_filename_component(name "${alias}" NAME)
        if(name STREQUAL service_package)
            set(carried TRUE)
        endif()
    endforeach()
    if(named LESS 0 OR NOT carried)
        message(FATAL_ERROR "${manifest} records the service version ${version}, but the payload "
                            "carries no ${service_package} that a rule of it installs: every repair "
                            "and upgrade would fail at the service. Add the package and its rule, "
                            "or leave srv_version out.")
    endif()
endfunction()
