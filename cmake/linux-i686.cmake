# i686 (32-bit x86), whose size_t and pointers are 4 bytes
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-static.cmake)
