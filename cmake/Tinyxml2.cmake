# tinyxml2 from the system where it is packaged (Debian's libtinyxml2-dev);
# a cross build compiles Debian's own tinyxml2 source, given as
# KEELVIEW_TINYXML2_SOURCE_DIR, since Debian packages no MinGW build of it.
find_package(tinyxml2 QUIET)
if(NOT TARGET tinyxml2::tinyxml2)
    if(NOT KEELVIEW_TINYXML2_SOURCE_DIR)
        message(FATAL_ERROR "tinyxml2 not found: install libtinyxml2-dev, or set "
                            "KEELVIEW_TINYXML2_SOURCE_DIR to its source folder")
    endif()
    add_library(tinyxml2 STATIC ${KEELVIEW_TINYXML2_SOURCE_DIR}/tinyxml2.cpp)
    target_include_directories(tinyxml2 PUBLIC ${KEELVIEW_TINYXML2_SOURCE_DIR})
    add_library(tinyxml2::tinyxml2 ALIAS tinyxml2)
endif()
