# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: GCC 12
# with POSIX threads, which std::thread needs), and running what is built under Wine.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake
#
# scripts/windows does this with the other options the Windows build needs. The programs are
# linked statically (no DLL beside them but the system's own); the host's headers are never
# searched: what the build takes from the host (header-only Boost and CLI11) it sees through a
# folder of its own (cmake/windows_target.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HUMIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HUMIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HUMIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${HUMIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HUMIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthreads linked in: the program needs no DLL of mingw-w64's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and build-time runs of the programs (GoogleTest's discovery) go through Wine, with a
# Wine prefix of the build folder's own, without a display and without Wine's debug output
# (cmake/wine_run.sh).
set(HUMIX_WINE /usr/lib/wine/wine64 CACHE FILEPATH "Wine's 64-bit loader")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all DISPLAY=
    /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine_run.sh ${HUMIX_WINE})
