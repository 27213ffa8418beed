# The Debian binary package, made by CPack's DEB generator from the install rules
# (scripts/package.sh). Only a build configured with -DCMAKE_INSTALL_PREFIX=/usr gets Debian's
# multiarch library folder from GNUInstallDirs; cpack refuses any other (debStage.cmake).
# debStage.cmake then lays out in the staging tree what Debian wants beside the installed files.

# The changelog's latest entry names the package version and its maintainer, once for both: it
# must be for this project version, and its number after the dash is the Debian revision.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/deb/changelog changelog)
list(GET changelog 0 latest)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT latest MATCHES "^${PROJECT_NAME} \\(${version_pattern}-([0-9]+)\\) ")
  message(FATAL_ERROR "cmake/deb/changelog: the latest entry must be for "
                      "${PROJECT_NAME} ${PROJECT_VERSION}-N, not: ${latest}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 trailer)
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" CPACK_DEBIAN_PACKAGE_MAINTAINER "${trailer}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # NAME_VERSION-REVISION_ARCH.deb
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic data structures as programs and C libraries")
set(CPACK_PACKAGE_DESCRIPTION [[
Small command-line programs and C-compatible static libraries for classic data
structures: doubly linked and sorted integer lists, a binary search tree with
rotations and rebalancing, an adjacency-matrix graph with a path query, two
queues behind one interface, heap-order checks and linked-chain exercises.
Beside them: test-input generators, a matrix tool, a module that reads local
files and URLs through fopen-like calls over libcurl, and the state-keeping
modules of a pursuit board game.

The libraries come with their C headers, pkg-config files and a CMake package
(find_package(dsuite)); every program and module has a manual page.]])
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Runtime dependencies are what dpkg-shlibdeps finds the programs linking; added to them are the
# development packages that a consumer of the static libraries links with: the C++ runtime
# (the pkg-config files' -lstdc++) and the outside libraries named by the libraries' install
# rules (suite_install_library).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(depends "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(REGEX MATCH "^[0-9]+" gcc_major ${CMAKE_CXX_COMPILER_VERSION})
  list(APPEND depends "libstdc++-${gcc_major}-dev | libstdc++-dev")
else()
  list(APPEND depends "libstdc++-dev")
endif()
get_property(outside GLOBAL PROPERTY SUITE_DEB_DEV_DEPENDS)
list(APPEND depends ${outside})
list(REMOVE_DUPLICATES depends)
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debStage.cmake)
# What debStage.cmake needs to know of this build (CPack passes on CPACK_ variables only).
set(CPACK_SUITE_DEB_FILES ${CMAKE_CURRENT_LIST_DIR}/deb)
set(CPACK_SUITE_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_SUITE_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(CPACK_SUITE_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_SUITE_STRIP ${CMAKE_STRIP})
set(CPACK_SUITE_DEB_LAYOUT OFF)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND CMAKE_LIBRARY_ARCHITECTURE
   AND CMAKE_INSTALL_LIBDIR STREQUAL "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
  set(CPACK_SUITE_DEB_LAYOUT ON)
endif()
include(CPack)
