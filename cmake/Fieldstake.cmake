# The few kinds of target that the project is made of. Files are found by their folder, never listed.

set(FIELDSTAKE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${FIELDSTAKE_EMPTY_SOURCE} CONTENT "")

# Copied into the build folder, where it has the same relative path in every checkout and so hits the cache.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Precompiled.hpp ${PROJECT_BINARY_DIR}/Precompiled/Precompiled.hpp COPYONLY)
add_library(Precompiled OBJECT ${FIELDSTAKE_EMPTY_SOURCE})
target_include_directories(Precompiled PRIVATE ${PROJECT_BINARY_DIR}/Precompiled)
target_precompile_headers(Precompiled PRIVATE <Precompiled.hpp>)

function(fieldstake_use_precompiled_header target)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/Precompiled)
    target_precompile_headers(${target} REUSE_FROM Precompiled)
endfunction()

# Adds every folder at or below the given one that has a CMakeLists.txt; Support first, as the others use it.
function(fieldstake_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${root}/Support/CMakeLists.txt)
        list(PREPEND lists ${PROJECT_SOURCE_DIR}/${root}/Support/CMakeLists.txt)
        list(REMOVE_DUPLICATES lists)
    endif()
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A library made of a folder's Src, which offers the folder's Hdr and Texts.
function(_fieldstake_library name type)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;PRIVATE" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
    cmake_path(NORMAL_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/Src/*.cpp)
    if(NOT sources)
        set(sources ${FIELDSTAKE_EMPTY_SOURCE})
    endif()
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC ${folder}/Hdr ${folder}/Texts PRIVATE ${folder}/Src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    fieldstake_use_precompiled_header(${name})
    _fieldstake_note_sensor_side(${name} ${folder})
endfunction()

# Code of Applications/Common is built for both sensors, so it may use no code that only one sensor builds. A Sensor
# folder below Common is the exception: each sensor's build compiles it against that sensor's base.
function(_fieldstake_note_sensor_side name folder)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
    if(relative MATCHES "^Applications/Common/" AND NOT relative MATCHES "/Sensor(/|$)")
        set(side Common)
    elseif(relative MATCHES "^Applications/(TPS|GPS)/")
        set(side ${CMAKE_MATCH_1})
    else()
        return()
    endif()
    set_property(TARGET ${name} PROPERTY FIELDSTAKE_SENSOR_SIDE ${side})
    set_property(GLOBAL APPEND PROPERTY FIELDSTAKE_APPLICATION_TARGETS ${name})
endfunction()

# Called once every folder is added, when the targets that a library uses are all known.
function(fieldstake_check_sensor_sides)
    get_property(targets GLOBAL PROPERTY FIELDSTAKE_APPLICATION_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(side ${target} FIELDSTAKE_SENSOR_SIDE)
        if(NOT side STREQUAL Common)
            continue()
        endif()
        get_target_property(uses ${target} LINK_LIBRARIES)
        foreach(used IN LISTS uses)
            if(TARGET ${used})
                get_target_property(used_side ${used} FIELDSTAKE_SENSOR_SIDE)
                if(used_side STREQUAL TPS OR used_side STREQUAL GPS)
                    message(FATAL_ERROR "${target} is common to both sensors and may not use ${used}, which is ${used_side} only")
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

# fieldstake_layer(<Name> USES <layers> PRIVATE <libraries>)
# A layer of the platform: the shared library of Platform/<Name>. It can include only the layers that it uses.
function(fieldstake_layer name)
    _fieldstake_library(${name} SHARED FOLDER ${name} ${ARGN})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME Fieldstake${name})
endfunction()

# fieldstake_objects(<name> [FOLDER <below this one>] USES <layers, objects> PRIVATE <libraries>)
# Application code, compiled once for all the deliverables that hold it. Using other objects gives their headers only.
function(fieldstake_objects name)
    _fieldstake_library(${name} OBJECT ${ARGN})
endfunction()

# fieldstake_deliverable(<Name> OBJECTS <objects> [SOURCES <files, from the project's root>] [LINKS <deliverables>])
# A plug-in library, lib/lib<Name>.so. SOURCES is for its load-time objects and start functions, which unit tests
# must not link.
function(fieldstake_deliverable name)
    cmake_parse_arguments(ARG "" "" "OBJECTS;SOURCES;LINKS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_OBJECTS} ${ARG_LINKS})
    fieldstake_use_precompiled_header(${name})
    set_property(GLOBAL APPEND PROPERTY FIELDSTAKE_DELIVERABLES ${name})
endfunction()

# fieldstake_tests(<Label> [LABEL <other label>] USES <layers, objects>)
# The executable <Label>Tests, of the .cpp files in this folder. Its tests carry the label, or the other one.
include(GoogleTest)
function(fieldstake_tests label)
    cmake_parse_arguments(ARG "" "LABEL" "USES" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL ${label})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${label}Tests ${sources})
    target_link_libraries(${label}Tests PRIVATE TestSupport ${ARG_USES})
    target_precompile_headers(${label}Tests REUSE_FROM TestSupport)
    gtest_discover_tests(${label}Tests TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300)
endfunction()

# fieldstake_benchmark(<Name> USES <layers, objects, peers>)
# The executable <Name>Benchmark, of the .cpp files in this folder. Built by the target `benchmarks`.
# Files whose names end in Floor.cpp or Peer.cpp hold the plain programs and the outside libraries that ours is
# measured against; they are built as their users build them, with -O3 and NDEBUG.
add_custom_target(benchmarks)
set(FIELDSTAKE_PEER_OPTIONS -O3 -DNDEBUG)
function(fieldstake_benchmark name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB peers CONFIGURE_DEPENDS *Floor.cpp *Peer.cpp)
    if(peers)
        set_source_files_properties(${peers} PROPERTIES COMPILE_OPTIONS "${FIELDSTAKE_PEER_OPTIONS}")
    endif()
    add_executable(${name}Benchmark EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name}Benchmark PRIVATE benchmark::benchmark_main ${ARG_USES})
    add_dependencies(benchmarks ${name}Benchmark)
endfunction()
