# How this project declares its targets.

# Sets `result` to every source file below `folder`.
function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A body of code that executables link whole. Further arguments are its sources.
function(standfast_objects name)
    add_library(${name} OBJECT ${ARGN} ${STANDFAST_PRECOMPILED_HEADER})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    target_precompile_headers(${name} PRIVATE <Precompiled.h>)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${STANDFAST_PRECOMPILED_SUM})
endfunction()

# A program that holds the whole game. Further arguments are its own sources.
function(standfast_executable name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE engine services game platform-libraries)
    add_dependencies(${name} sounds)
endfunction()
