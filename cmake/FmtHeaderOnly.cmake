# {fmt} for a cross build: the host's headers (Debian's libfmt-dev), used header-only, since
# no library of it is built for the target. Only the fmt folder is copied, so that none of
# the host's other headers can stand in for the target's.
find_path(CNUT2NUT_FMT_INCLUDE_DIR fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH)
if(NOT CNUT2NUT_FMT_INCLUDE_DIR)
  message(FATAL_ERROR "fmt/format.h not found: install libfmt-dev")
endif()
set(fmt_copy "${PROJECT_BINARY_DIR}/fmt-headers")
file(COPY "${CNUT2NUT_FMT_INCLUDE_DIR}/fmt" DESTINATION "${fmt_copy}")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${fmt_copy}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
