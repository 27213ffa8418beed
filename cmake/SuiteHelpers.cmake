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
    add_test(NAME ${run}.${rel}.${stem}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/runCases.py ${valgrind}
                     --bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CURRENT_SOURCE_DIR}/${table})
  endforeach()
  if(SUITE_VALGRIND)
    set_tests_properties(memcheck.${rel}.${stem} PROPERTIES LABELS "valgrind;no-sanitizer" TIMEOUT 1500)
  endif()
endfunction()

# suite_gtest(NAME SOURCES src... LINK lib... [FAILING_MALLOC]): a GoogleTest binary registered
# with CTest. FAILING_MALLOC links it with --wrap=malloc and the wrapper behind failMallocAfter
# (common/tests/failingMalloc.h), which makes the modules' allocations fail on demand.
function(suite_gtest name)
  if(NOT SUITE_TESTS)
    return()
  endif()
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 60)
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
