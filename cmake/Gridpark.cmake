# Build helpers shared by every module.

add_library(gp_options INTERFACE)
target_include_directories(gp_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(gp_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(gp_options INTERFACE
  GRIDPARK_VERSION="${PROJECT_VERSION}"
  GRIDPARK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
  GRIDPARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(GRIDPARK_WERROR)
  target_compile_options(gp_options INTERFACE -Werror)
endif()
if(GRIDPARK_FUZZ)
  # Every library is built with the fuzzer's coverage hooks; only the fuzz targets link its main.
  target_compile_options(gp_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(GRIDPARK_SANITIZE)
  target_compile_options(gp_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(gp_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds each immediate subfolder of DIR (relative to the source root) that has a CMakeLists.txt.
function(gp_add_subdirectories dir)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir})
    return()
  endif()
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# gp_module(<name> [DEPS <targets>...])
# A library of every .cpp under the calling folder (recursively). Modules are shared
# libraries so that every type registration (a static object beside its type) is kept,
# also for types that only content files name.
function(gp_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Header-only (or not begun yet): still a target others can link.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE gp_options ${M_DEPS})
    return()
  endif()
  add_library(${name} SHARED ${sources})
  target_link_libraries(${name} PUBLIC gp_options ${M_DEPS})
endfunction()

# gp_tests(<name> DIR <folder under tests/> [EXCLUDE <folders under tests/>...] [DEPS <targets>...]
#          [TIMEOUT <seconds>])
# One GoogleTest executable from every .cpp in tests/<folder> (but not in the excluded
# folders, which other executables own), registered with ctest. TIMEOUT overrides ctest's
# --timeout for these tests (whole-game runs under the sanitizers on a loaded machine).
function(gp_tests name)
  cmake_parse_arguments(T "" "DIR;TIMEOUT" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  foreach(excluded ${T_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE gp_options ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  set(timeout)
  if(T_TIMEOUT)
    set(timeout TIMEOUT ${T_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen" ${timeout})
endfunction()

# gp_bench(<name> SOURCES <files>... [DEPS <targets>...])
function(gp_bench name)
  if(NOT GRIDPARK_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE gp_options ${B_DEPS} benchmark::benchmark)
endfunction()
