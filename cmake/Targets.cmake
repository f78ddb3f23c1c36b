# Compiles `headers` once, for other targets to reuse.
function(ostravane_precompiled name)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <vector>)
ostravane_precompiled(standard_headers ${STANDARD_HEADERS})

# Gives `target` every source below `folder`.
function(ostravane_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# ostravane_library(name folder [PUBLIC libraries...] [PRIVATE libraries...])
function(ostravane_library name folder)
    add_library(${name} STATIC)
    ostravane_sources(${name} ${folder})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
    target_link_libraries(${name} ${ARGN})
endfunction()

# ostravane_program(name folder libraries...)
function(ostravane_program name folder)
    add_executable(${name})
    ostravane_sources(${name} ${folder})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
