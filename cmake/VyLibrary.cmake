# The game's layers, one CMake target each. A layer's headers are reached as "<folder>/<File>.h"
# through a folder of its own in the build tree (include/<target>/<folder>, a link to src/<folder>),
# so that a target sees only the layers it links: an #include that points up a layer does not
# compile.

set(VY_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# vy_stage_folder(TARGET FOLDER): include/<target>/<folder> links to src/<folder>.
function(vy_stage_folder target folder)
  set(link ${VY_INCLUDE_ROOT}/${target}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
  endif()
endfunction()

# vy_library(NAME DIRS folder... [HEADERS file...] [DEPS target...] [PRIVATE_DEPS target...]
#            [INTERNAL] [ABOVE_PLATFORM]):
# a static library of every .cpp under the given folders of src/, so that a new file needs no edit
# here. HEADERS without DIRS makes a header-only layer of those files. INTERNAL keeps the layer's
# headers to itself. ABOVE_PLATFORM force-includes the header that refuses platform calls.
function(vy_library name)
  cmake_parse_arguments(ARG "INTERNAL;ABOVE_PLATFORM" "" "DIRS;HEADERS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
    vy_stage_folder(${name} ${dir})
  endforeach()
  foreach(header ${ARG_HEADERS})
    set(link ${VY_INCLUDE_ROOT}/${name}/${header})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${link} SYMBOLIC)
    endif()
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${VY_INCLUDE_ROOT}/${name})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  if(ARG_INTERNAL)
    target_include_directories(${name} PRIVATE ${VY_INCLUDE_ROOT}/${name})
  else()
    target_include_directories(${name} PUBLIC ${VY_INCLUDE_ROOT}/${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_ABOVE_PLATFORM)
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/src/base/ForbiddenPlatformCalls.h)
  endif()
endfunction()
# vy_test(NAME DIR dir DEPS target... [RUN_ELSEWHERE pattern]): one GoogleTest executable of every
# .cpp under tests/<dir>. Cases matching RUN_ELSEWHERE (a --gtest_filter pattern) are left out of
# ctest's own list: a test of their own runs them where they can run.
function(vy_test name)
  cmake_parse_arguments(ARG "" "DIR;RUN_ELSEWHERE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY VY_TEST_SOURCES ${sources})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VY_TEST_DIR="${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}"
                                             VY_TESTS_ROOT="${PROJECT_SOURCE_DIR}/tests"
                                             VY_GAME_DIR="${VY_GAME_DIR}")
  set(filter)
  if(ARG_RUN_ELSEWHERE)
    set(filter TEST_FILTER -${ARG_RUN_ELSEWHERE})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${filter} PROPERTIES TIMEOUT 300)
endfunction()
