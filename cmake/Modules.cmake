# pd_module(<name> DIR <folder> [DEPS <targets>...])
# One static library per module. Sources are every .cpp under the folder; the
# include root of game modules is game/ (so "Main/Core/Context.h"), of the
# engine the repository root (so "engine/Scene/GameObject.h").
option(PD_PCH "Precompile the common headers of each target" ON)
set(PD_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Standard and library headers nearly every file includes are compiled once
# per target; the build time is dominated by them.
set(PD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map>
  <memory> <optional> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)
function(pd_precompile target)
  if(PD_PCH)
    target_precompile_headers(${target} PRIVATE ${PD_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

function(pd_module name)
  cmake_parse_arguments(M "" "DIR;INCLUDE_ROOT" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${M_DIR}/*.h)
  if(NOT srcs)
    # A module with no sources yet still builds as a library.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs} ${hdrs})
  target_include_directories(${name} PUBLIC ${M_INCLUDE_ROOT})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  target_compile_options(${name} PRIVATE ${PD_WARNINGS})
  pd_precompile(${name})
endfunction()

# pd_test(<name> DIR <folder> DEPS <targets>...): one GoogleTest binary per
# test folder, each case registered with CTest.
function(pd_test name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${name} PRIVATE ${PD_ROOT}/tests)
  target_compile_options(${name} PRIVATE ${PD_WARNINGS})
  target_compile_definitions(${name} PRIVATE PD_TEST_DATA_DIR="${PD_DATA_OUT}" PD_SOURCE_DIR="${PD_ROOT}")
  add_dependencies(${name} pd_data)
  # No test uses GoogleMock: its headers stay out of every test unit.
  pd_precompile(${name} <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PANTRYDASH_DATA=${PD_DATA_OUT};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
