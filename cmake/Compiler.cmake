# The compiler, its flags, and what keeps rebuilding fast.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Standfast needs clang 19 or newer: g++ 12 frees the temporaries of a co_await expression twice. "
        "Use ./run, or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add: the same seed gives the same game on every machine.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

option(STANDFAST_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(STANDFAST_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

set(STANDFAST_PRECOMPILED_HEADER ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STANDFAST_PRECOMPILED_HEADER})
file(SHA256 ${STANDFAST_PRECOMPILED_HEADER} STANDFAST_PRECOMPILED_SUM)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# By default CMake also names the header by its absolute path, which no other checkout would match in the cache.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR})
endif()
