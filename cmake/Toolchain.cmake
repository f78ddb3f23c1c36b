option(OSTRAVANE_WERROR "Treat warnings as errors" OFF)
option(OSTRAVANE_FUZZ "Let libFuzzer drive the fuzz tests; see docs/testing.md" OFF)
option(OSTRAVANE_SANITIZE "Build with ASan, LeakSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -pthread)
# SDL asks for these, and precompiled headers serve only sources that are compiled as they were.
add_compile_definitions(_DEFAULT_SOURCE _XOPEN_SOURCE=600)
add_link_options(-pthread)
if(OSTRAVANE_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlaps that cannot happen inside std::string's operator+.
    add_compile_options(-Wno-restrict)
endif()

if(OSTRAVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
