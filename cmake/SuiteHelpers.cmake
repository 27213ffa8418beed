# Helpers shared by the subsystem folders.
include(GNUInstallDirs)
set(SUITE_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/${PROJECT_NAME})
# The pkg-config files find the prefix from their own folder, so an installed tree can be moved;
# the way up depends on the library folder (lib, or Debian's lib/x86_64-linux-gnu). A system's
# package names its fixed prefix instead (SUITE_RELOCATABLE=OFF), which pkg-config knows to leave
# out of its answers.
if(SUITE_RELOCATABLE)
  file(RELATIVE_PATH SUITE_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(PREPEND SUITE_PC_PREFIX "\${pcfiledir}/")
else()
  set(SUITE_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
endif()

# Time limits, with the factors the root CMakeLists.txt sets: a single test (a GoogleTest test, a
# case of a table) may take SUITE_TEST_SECONDS unless it sets its own limit, and a test script
# that runs many programs (a whole table, a check over every page) SUITE_SCRIPT_SECONDS unless it
# sets a TIMEOUT, all before scaling.
set(SUITE_TEST_SECONDS 60)
set(SUITE_SCRIPT_SECONDS 300)

# suite_time_factor(VAR LABELS): the factor of a test's limits: SUITE_TIME_SCALE, times
# SUITE_VALGRIND_TIME_SCALE for a test labelled valgrind.
function(suite_time_factor var labels)
  set(factor ${SUITE_TIME_SCALE})
  if("valgrind" IN_LIST labels)
    math(EXPR factor "${factor} * ${SUITE_VALGRIND_TIME_SCALE}")
  endif()
  set(${var} ${factor} PARENT_SCOPE)
endfunction()

# suite_scale_time_limits(): gives every test the current folder has added its scaled TIMEOUT and
# its factor in SUITE_TIME_SCALE, which the test's own limits read. Runs once, at the folder's end
# (suite_folder_time_limits schedules it); GoogleTest tests get theirs in suite_gtest.
function(suite_scale_time_limits)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    get_test_property(${test} TIMEOUT seconds)
    if(NOT seconds)
      set(seconds ${SUITE_SCRIPT_SECONDS})
    endif()
    suite_time_factor(factor "${labels}")
    math(EXPR seconds "${seconds} * ${factor}")
    set_property(TEST ${test} PROPERTY TIMEOUT ${seconds})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT SUITE_TIME_SCALE=${factor})
  endforeach()
endfunction()

# suite_folder_time_limits(): schedules suite_scale_time_limits for the end of the current folder.
# Every helper below calls it, so a folder that uses them needs nothing more.
function(suite_folder_time_limits)
  get_directory_property(scheduled SUITE_TIME_LIMITS_SCHEDULED)
  if(NOT scheduled)
    set_directory_properties(PROPERTIES SUITE_TIME_LIMITS_SCHEDULED ON)
    cmake_language(DEFER CALL suite_scale_time_limits)
  endif()
endfunction()

# suite_install_library(NAME [REQUIRES pkg...]): installs a static library as lib${PROJECT_NAME}-NAME.a
# into the export set (target ${PROJECT_NAME}::NAME), its folder's public headers, and a pkg-config
# file ${PROJECT_NAME}-NAME.pc. REQUIRES names what the library links: targets of this project or
# CURL::libcurl.
function(suite_install_library name)
  cmake_parse_arguments(ARG "" "" "REQUIRES" ${ARGN})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${PROJECT_NAME}-${name})
  target_include_directories(${name} INTERFACE $<INSTALL_INTERFACE:${SUITE_INCLUDE_DIR}>)
  install(TARGETS ${name} EXPORT ${PROJECT_NAME}Targets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  # Every header of the folder is public but those its CMakeLists.txt names in
  # SUITE_INTERNAL_HEADERS (records or helpers shared only with the folder's own tests).
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(SUITE_INTERNAL_HEADERS)
    list(REMOVE_ITEM headers ${SUITE_INTERNAL_HEADERS})
  endif()
  install(FILES ${headers} DESTINATION ${SUITE_INCLUDE_DIR})

  set(requires "")
  foreach(dep IN LISTS ARG_REQUIRES)
    if(dep STREQUAL "CURL::libcurl")
      list(APPEND requires libcurl)
    elseif(TARGET ${dep})
      list(APPEND requires ${PROJECT_NAME}-${dep})
    endif()
  endforeach()
  list(JOIN requires ", " SUITE_PC_REQUIRES)
  set(SUITE_PC_NAME ${name})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${PROJECT_NAME}-${name}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${PROJECT_NAME}-${name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# suite_library(NAME SOURCES src... [LINK lib...]): a static library whose public headers sit in
# the folder itself; it links the shared helpers privately, and is installed.
function(suite_library name)
  suite_folder_time_limits()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
  target_link_libraries(${name} PRIVATE suite-common PUBLIC ${ARG_LINK})
  suite_install_library(${name} REQUIRES ${ARG_LINK})
endfunction()

# suite_man3(LIBRARY PAGE...): installs the section 3 manual pages man/man3/PAGE.3 that document
# the library's header, with the library.
function(suite_man3 library)
  foreach(page IN LISTS ARGN)
    install(FILES ${PROJECT_SOURCE_DIR}/man/man3/${page}.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)
    set_property(GLOBAL APPEND PROPERTY SUITE_MAN3_PAGES ${page}.3)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_MAN3_INCLUDES ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# suite_program_main(TARGET ENTRY function): gives an executable the suite's main, which runs
# ENTRY(argc, argv), the program's body, and checks that its output was written.
function(suite_program_main target entry)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/programMain.cpp)
  target_compile_definitions(${target} PRIVATE SUITE_PROGRAM_ENTRY=${entry})
  target_link_libraries(${target} PRIVATE suite-common)
endfunction()

# suite_stand_in_program(NAME ENTRY function BODY library SOURCES stand-in... [DEFINITIONS def...]):
# a test copy of a program, its body linked with stand-ins for the modules it drives (their objects
# come before the libraries, so they take the real modules' place), in tests/ rather than bin/.
function(suite_stand_in_program name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  suite_folder_time_limits()
  cmake_parse_arguments(ARG "" "ENTRY;BODY" "SOURCES;DEFINITIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  suite_program_main(${name} ${ARG_ENTRY})
  target_link_libraries(${name} PRIVATE ${ARG_BODY})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# suite_program(NAME ENTRY function [SOURCES src...] [LINK lib...] [SELF_TEST]): a program in bin/,
# installed. Its body, the function ENTRY(argc, argv), is built from SOURCES into the library
# NAME-body, which the fuzz targets link too; without SOURCES the body comes from a library in LINK.
# A SELF_TEST program, which runs its fixed cases and takes no input, is installed out of the
# users' PATH, in ${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME}.
function(suite_program name)
  suite_folder_time_limits()
  cmake_parse_arguments(ARG "SELF_TEST" "ENTRY" "SOURCES;LINK" ${ARGN})
  add_executable(${name})
  suite_program_main(${name} ${ARG_ENTRY})
  if(ARG_SOURCES)
    add_library(${name}-body STATIC ${ARG_SOURCES})
    target_include_directories(${name}-body PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}-body PUBLIC suite-common ${ARG_LINK})
    target_link_libraries(${name} PRIVATE ${name}-body)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set(destination ${CMAKE_INSTALL_BINDIR})
  if(ARG_SELF_TEST)
    set(destination ${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME})
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${destination})
endfunction()

# suite_cases(TABLE file.py): runs a table of program cases against the programs in bin/.
function(suite_cases table)
  if(NOT SUITE_TESTS)
    return()
  endif()
  suite_folder_time_limits()
  get_filename_component(stem ${table} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # cases.*: the table as it stands; memcheck.*: the same under valgrind (SUITE_VALGRIND).
  set(runs cases)
  if(SUITE_VALGRIND)
    list(APPEND runs memcheck)
  endif()
  foreach(run IN LISTS runs)
    set(valgrind "")
    if(run STREQUAL memcheck)
      set(valgrind --valgrind)
    endif()
    list(APPEND names ${run}.${rel}.${stem})
    add_test(NAME ${run}.${rel}.${stem}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/runCases.py ${valgrind}
                     --bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CURRENT_SOURCE_DIR}/${table})
  endforeach()
  set_tests_properties(${names} PROPERTIES TIMEOUT 150)  # the whole table, before scaling
  if(SUITE_VALGRIND)
    set_tests_properties(memcheck.${rel}.${stem} PROPERTIES LABELS "valgrind;no-sanitizer")
  endif()
endfunction()

# suite_gtest(NAME SOURCES src... LINK lib... [FAILING_MALLOC]): a GoogleTest binary registered
# with CTest. FAILING_MALLOC links it with --wrap=malloc and the wrapper behind failMallocAfter
# (common/tests/failingMalloc.h), which makes the modules' allocations fail on demand.
function(suite_gtest name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  suite_folder_time_limits()
  cmake_parse_arguments(ARG "FAILING_MALLOC" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_FAILING_MALLOC)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/common/tests/failingMalloc.cpp)
    target_link_options(${name} PRIVATE -Wl,--wrap=malloc)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE suite-common ${ARG_LINK} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/common/tests)
  # Each test gets the time limit a case of a table has, so a test that hangs fails alone.
  suite_time_factor(factor "")
  math(EXPR seconds "${SUITE_TEST_SECONDS} * ${factor}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${seconds}
                       PROPERTIES TIMEOUT ${seconds} ENVIRONMENT SUITE_TIME_SCALE=${factor})
endfunction()

# suite_c_check(NAME SOURCE file.c LINK lib...): compiles a C program against public headers
# with strict C11 warnings and links it with the libraries; CTest runs it, and with SUITE_VALGRIND
# also under valgrind's memcheck.
function(suite_c_check name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  suite_folder_time_limits()
  cmake_parse_arguments(ARG "" "" "SOURCE;LINK;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                        C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_compile_options(${name} PRIVATE -std=c11 -Wall -Wextra -Werror)
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  add_test(NAME c-header.${name} COMMAND ${name} ${ARG_ARGS})
  if(SUITE_VALGRIND)
    # The C programs also release what the drivers never do (a queue still holding values): a leak
    # there shows in this build too, not only in the sanitizer build.
    add_test(NAME memcheck.c-header.${name}
             COMMAND valgrind -q --leak-check=full --errors-for-leak-kinds=definite,indirect
                     --error-exitcode=99 $<TARGET_FILE:${name}> ${ARG_ARGS})
    set_tests_properties(memcheck.c-header.${name} PROPERTIES LABELS "valgrind;no-sanitizer")
  endif()
endfunction()
