# Helpers shared by the subsystem folders.

# suite_library(NAME src... [LINK lib...]): a static library whose public header sits in the
# folder itself; it links the shared helpers privately.
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
  target_link_libraries(${name} PRIVATE suite-common PUBLIC ${ARG_LINK})
endfunction()

# suite_program(NAME SOURCES src... [LINK lib...]): an executable in bin/.
function(suite_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE suite-common ${ARG_LINK})
endfunction()

# suite_cases(TABLE file.py): runs a table of program cases against the programs in bin/.
function(suite_cases table)
  if(NOT SUITE_TESTS)
    return()
  endif()
  get_filename_component(stem ${table} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME cases.${rel}.${stem}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/runCases.py
                   --bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CURRENT_SOURCE_DIR}/${table})
endfunction()

# suite_gtest(NAME SOURCES src... LINK lib...): a GoogleTest binary registered with CTest.
function(suite_gtest name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE suite-common ${ARG_LINK} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# suite_c_check(NAME SOURCE file.c LINK lib...): compiles a C program against public headers
# with strict C11 warnings and links it with the libraries; CTest runs it.
function(suite_c_check name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCE;LINK;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                        C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_compile_options(${name} PRIVATE -std=c11 -Wall -Wextra -Werror)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  add_test(NAME c-header.${name} COMMAND ${name} ${ARG_ARGS})
endfunction()
