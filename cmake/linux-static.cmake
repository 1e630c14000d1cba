# A statically linked Linux program for CMAKE_SYSTEM_PROCESSOR, built with Debian's GNU
# toolchain for it (the cross compiler, or the native one on a machine of that kind). The
# per-machine files set the processor and include this one.
set(CMAKE_SYSTEM_NAME Linux)

set(CNUT2NUT_GNU_TRIPLE ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(CMAKE_C_COMPILER ${CNUT2NUT_GNU_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CNUT2NUT_GNU_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CNUT2NUT_GNU_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No C++ runtime or C library is loaded at start: the program runs on any Linux kernel of
# its machine, whatever the distribution installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
