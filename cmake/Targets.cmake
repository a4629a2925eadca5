# One precompiled header of standard headers serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(qm_precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
set(QM_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
target_precompile_headers(qm_precompiled PRIVATE ${QM_COMMON_HEADERS})

# add_floor(NAME [ON floors...] [LIBRARIES outside libraries...]): src/NAME as the library qm_NAME.
function(add_floor name)
    cmake_parse_arguments(ARG "" "" "ON;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARG_ON PREPEND qm_)
    add_library(qm_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(qm_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(qm_${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(qm_${name} REUSE_FROM qm_precompiled)
endfunction()

# add_program(NAME SOURCES files... LIBRARIES targets...): a program that finds its resources beside bin/.
function(add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    add_dependencies(${name} qm_resources)
endfunction()

# tools/resources hangs the resource build on this target.
add_custom_target(qm_resources ALL)
