# The few kinds of target that the project has.

# vexa_add_subdirectories([folder...]): adds those of the folders (default: all) that have a CMakeLists.txt.
function(vexa_add_subdirectories)
  set(folders ${ARGN})
  if(NOT folders)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM folders REPLACE "/CMakeLists.txt$" "")
  endif()
  foreach(folder IN LISTS folders)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# The sources of the current folder and of those below it that have no CMakeLists.txt of their own.
# A main.cpp belongs to a program and is left out.
function(_vexa_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE lists CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# _vexa_precompiled(name header...): a target whose only product is a precompiled header.
function(_vexa_precompiled name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
_vexa_precompiled(vexa_precompiled ${standard_headers})
_vexa_precompiled(vexa_precompiled_tests ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(vexa_precompiled_tests PRIVATE GTest::gmock)

# vexa_library(name [FOLDERS sub...] [PUBLIC dependency...] [PRIVATE dependency...] [PRECOMPILE header...])
#
# A static library of the current folder. Its headers are included by their path under src/ (or tests/),
# and only by targets that link it: each library shows nothing but its own folder, through a link in the
# build tree, so an include that points the wrong way does not compile. FOLDERS narrows what is shown.
function(vexa_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE")
  _vexa_sources(sources)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM vexa_precompiled)
  endif()

  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_FOLDERS)
    list(TRANSFORM arg_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
  endif()
  foreach(folder IN LISTS folders)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${folder})
    string(REGEX REPLACE "^(src|tests)/" "" path ${path})
    set(link ${CMAKE_BINARY_DIR}/include/${name}/${path})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include/${name})
endfunction()

# vexa_tests(name dependency...): a GoogleTest program of the current folder, its tests known to CTest.
function(vexa_tests name)
  _vexa_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} fmt::fmt GTest::gmock GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM vexa_precompiled_tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 300)
endfunction()
