# What the Windows build (cmake/toolchain-mingw64.cmake) takes from elsewhere than mingw-w64:
# included by the top CMakeLists.txt before any part is added.
#
# - Boost and CLI11, header-only, from the host, seen through a folder that holds them alone, so
#   that the host's C and C++ headers never come before mingw-w64's own.
# - libcsv, built here from its source (HUMIX_LIBCSV_SOURCE_DIR: libcsv.c and csv.h, from
#   Debian's source package, which scripts/windows fetches with apt): Debian has no libcsv for
#   mingw-w64.
# - GoogleTest, built here from Debian's source of it (libgtest-dev's /usr/src/googletest).
set(HUMIX_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${HUMIX_HOST_HEADERS})
file(CREATE_LINK /usr/include/boost ${HUMIX_HOST_HEADERS}/boost SYMBOLIC)
file(CREATE_LINK /usr/include/CLI ${HUMIX_HOST_HEADERS}/CLI SYMBOLIC)
set(Boost_INCLUDE_DIR ${HUMIX_HOST_HEADERS} CACHE PATH "Boost headers for the Windows build" FORCE)

# CLI11's package, found by cli/'s find_package(CLI11 CONFIG) in the folder written here.
file(WRITE ${HUMIX_HOST_HEADERS}/cmake/CLI11Config.cmake
     "if(NOT TARGET CLI11::CLI11)\n"
     "  add_library(CLI11::CLI11 INTERFACE IMPORTED)\n"
     "  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${HUMIX_HOST_HEADERS})\n"
     "endif()\n")
set(CLI11_DIR ${HUMIX_HOST_HEADERS}/cmake CACHE PATH "CLI11 for the Windows build" FORCE)

set(HUMIX_LIBCSV_SOURCE_DIR "" CACHE PATH "Folder holding libcsv's libcsv.c and csv.h")
if(NOT EXISTS "${HUMIX_LIBCSV_SOURCE_DIR}/libcsv.c" OR NOT EXISTS "${HUMIX_LIBCSV_SOURCE_DIR}/csv.h")
  message(FATAL_ERROR "HUMIX_LIBCSV_SOURCE_DIR: '${HUMIX_LIBCSV_SOURCE_DIR}' holds no libcsv.c "
                      "and csv.h: scripts/windows fetches them from Debian's source package libcsv.")
endif()
enable_language(C)
add_library(humix_libcsv STATIC ${HUMIX_LIBCSV_SOURCE_DIR}/libcsv.c)
target_include_directories(humix_libcsv SYSTEM PUBLIC ${HUMIX_LIBCSV_SOURCE_DIR})
# Its code as its makers wrote it: the project's warnings are for the project's code.
target_compile_options(humix_libcsv PRIVATE -w)
add_library(CSV::CSV ALIAS humix_libcsv)

if(HUMIX_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The program at the top of the zip's folder (packaging/windows/), not in bin/.
set(CMAKE_INSTALL_BINDIR .)

# The window needs Qt 6 for mingw-w64, the Python package a Windows Python, the benchmarks
# Google Benchmark for mingw-w64, the fuzz targets clang's libFuzzer: none is in Debian.
set(HUMIX_BUILD_UI OFF)
set(HUMIX_BUILD_PYTHON OFF)
set(HUMIX_BUILD_BENCH OFF)
set(HUMIX_BUILD_FUZZ OFF)
