# A macOS program built on Linux with Zig's clang (`zig c++`), which brings libc++ and the
# macOS SDK's headers and libraries: linked here, never run. The per-machine files set the
# processor and include this one. CNUT2NUT_ZIG_TOOLS names a folder of launchers for that
# machine, cc, c++, ar and ranlib (scripts/build-macos writes them).
set(CMAKE_SYSTEM_NAME Darwin)

if(NOT CNUT2NUT_ZIG_TOOLS)
  message(FATAL_ERROR "set CNUT2NUT_ZIG_TOOLS to the folder of zig's launchers")
endif()
# The checks that try_compile builds see the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CNUT2NUT_ZIG_TOOLS)
set(CMAKE_C_COMPILER ${CNUT2NUT_ZIG_TOOLS}/cc)
set(CMAKE_CXX_COMPILER ${CNUT2NUT_ZIG_TOOLS}/c++)
set(CMAKE_AR ${CNUT2NUT_ZIG_TOOLS}/ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${CNUT2NUT_ZIG_TOOLS}/ranlib CACHE FILEPATH "")

# Nothing of this machine's own headers or libraries serves a macOS program.
set(CMAKE_FIND_ROOT_PATH ${CNUT2NUT_ZIG_TOOLS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
