# The first folder compiles the shared header; everything else reuses it.
function(ostra_use_precompiled_header target)
    if(target STREQUAL "engine")
        target_precompile_headers(engine PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    else()
        target_precompile_headers(${target} REUSE_FROM engine)
    endif()
endfunction()

# Makes one OBJECT library of a folder, less its main.cpp, and appends it to OSTRA_FOLDERS.
# Not a static library: the linker would drop the types that only content files name.
function(ostra_folder name path)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ostra_dependencies)
    ostra_use_precompiled_header(${name})
    set(OSTRA_FOLDERS ${OSTRA_FOLDERS} ${name} PARENT_SCOPE)
endfunction()

function(ostra_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;FOLDERS")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_FOLDERS})
    ostra_use_precompiled_header(${name})
endfunction()
