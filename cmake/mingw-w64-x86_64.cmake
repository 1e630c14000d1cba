# Cross-compiles a 64-bit Windows console program with Debian's MinGW-w64 (posix thread
# model, for std::thread and friends), linked statically so that no DLL has to ship with it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CNUT2NUT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CNUT2NUT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CNUT2NUT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CNUT2NUT_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CNUT2NUT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
