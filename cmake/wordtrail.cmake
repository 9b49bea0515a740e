# Project-wide helpers.

option(WORDTRAIL_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (scripts/test turns it on)" OFF)

function(wordtrail_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # g++ 12 reports -Wrestrict on inlined short std::string copies in optimised builds
  # (its bug 105651); the reports point into libstdc++, not at our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(WORDTRAIL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# wordtrail_folder_library(NAME DIR [LINKS ...]): a static library of every .cpp under
# DIR (recursively). Does nothing while DIR has no sources yet, so folders can be
# filled in one at a time without touching the build files.
function(wordtrail_folder_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS;PUBLIC_INCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_definitions(${name} PUBLIC WORDTRAIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  wordtrail_warnings(${name})
endfunction()

# wordtrail_add_test(NAME [CONTENT_SERVICE] SOURCES ... LIBS ...): one GoogleTest program,
# registered with CTest test by test. Tests run with the dummy video and audio drivers.
# CONTENT_SERVICE builds wordtrail-content first, for tests that start one of their own.
function(wordtrail_add_test name)
  cmake_parse_arguments(ARG "CONTENT_SERVICE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    WORDTRAIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WORDTRAIL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  wordtrail_warnings(${name})
  if(ARG_CONTENT_SERVICE AND TARGET wordtrail-content)
    add_dependencies(${name} wordtrail-content)
  endif()
  # The drivers are set by running each test through `cmake -E env`: discovery writes an
  # ENVIRONMENT property out again split at its ';', which left only the first variable.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;WORDTRAIL_TEST=1")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# wordtrail_add_script_test(NAME SCRIPT [CONTENT_SERVICE] [WILL_FAIL] [TIMEOUT SECONDS]
#                           [app arguments ...]): CTest test Script.NAME, the app binary
# running SCRIPT (beside the calling CMakeLists.txt) headless in a fresh data folder.
# CONTENT_SERVICE runs it as a fresh install against a content service of its own; such
# tests exist only where wordtrail-content is built. WILL_FAIL expects the run to fail.
function(wordtrail_add_script_test name script)
  cmake_parse_arguments(ARG "CONTENT_SERVICE;WILL_FAIL" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(data ${CMAKE_CURRENT_BINARY_DIR}/${name}-data)
  set(app_args --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_CONTENT_SERVICE)
    if(NOT TARGET wordtrail-content)
      return()
    endif()
    set(command ${PROJECT_SOURCE_DIR}/tests/support/with_content_service.sh
        $<TARGET_FILE:wordtrail-content> $<TARGET_FILE:wordtrail> ${data} ${app_args})
  else()
    set(command $<TARGET_FILE:wordtrail> --data-dir ${data} ${app_args})
  endif()
  add_test(NAME Script.${name} COMMAND ${command})
  set_tests_properties(Script.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT ${ARG_TIMEOUT})
  if(ARG_WILL_FAIL)
    set_tests_properties(Script.${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

# wordtrail_add_bench(NAME SOURCES ... LIBS ...): one Google Benchmark program.
function(wordtrail_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE WORDTRAIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  wordtrail_warnings(${name})
endfunction()

# Adds every subfolder of DIR (recursively) that has a CMakeLists.txt.
function(wordtrail_add_subfolders dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${dir}/${child})
      if(EXISTS ${dir}/${child}/CMakeLists.txt)
        add_subdirectory(${dir}/${child})
      else()
        wordtrail_add_subfolders(${dir}/${child})
      endif()
    endif()
  endforeach()
endfunction()

# wordtrail_scene_library(NAME DIR [LINKS ...]): a scene folder's library on the shared
# core. The app links every such library; scenes still register themselves by name in
# app/scene_list.cpp.
function(wordtrail_scene_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  wordtrail_folder_library(${name} ${dir} LINKS wordtrail_shared ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY WORDTRAIL_SCENE_LIBRARIES ${name})
endfunction()
