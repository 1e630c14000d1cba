# Installation and packaging rules.

include(GNUInstallDirs)

install(TARGETS cnut2nut RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian ships manual pages and changelogs compressed; -n keeps name and time stamp out so
# the package is reproducible.
find_program(CNUT2NUT_GZIP gzip)
function(cnut2nut_install_gzipped source name destination)
  if(CNUT2NUT_GZIP)
    set(gz "${PROJECT_BINARY_DIR}/doc/${name}.gz")
    add_custom_command(
      OUTPUT "${gz}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/doc"
      COMMAND "${CNUT2NUT_GZIP}" -9nc "${source}" > "${gz}"
      DEPENDS "${source}"
      COMMENT "Compressing ${name}"
      VERBATIM)
    add_custom_target(cnut2nut_gzip_${name} ALL DEPENDS "${gz}")
    install(FILES "${gz}" DESTINATION "${destination}")
  else()
    install(FILES "${source}" DESTINATION "${destination}" RENAME "${name}")
  endif()
endfunction()

cnut2nut_install_gzipped("${PROJECT_SOURCE_DIR}/doc/cnut2nut.1" cnut2nut.1
                         ${CMAKE_INSTALL_MANDIR}/man1)
cnut2nut_install_gzipped("${PROJECT_SOURCE_DIR}/cmake/debian/changelog" changelog
                         ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cnut2nut)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "cnut2nut maintainers <cnut2nut@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert compiled Squirrel 3 scripts to readable pseudo-source")
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "cnut2nut reads compiled Squirrel 3 scripts (.cnut closure streams) and
writes beside each one a .nut text file: an instruction-by-instruction
rendering over numbered stack slots, with labels for jump targets and
nested functions printed in place.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Without dpkg-shlibdeps CPack quietly drops the Depends field.
find_program(CNUT2NUT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT CNUT2NUT_DPKG_SHLIBDEPS)
  message(WARNING "dpkg-shlibdeps (dpkg-dev) not found: a .deb built now would lack its Depends")
endif()

# The machine-readable copyright file takes notice and terms from LICENSE, so the two cannot
# drift apart: the notice line becomes the Copyright field, the rest the licence paragraph.
set(license_file "${PROJECT_SOURCE_DIR}/LICENSE")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${license_file}")
file(READ "${license_file}" license_text)
if(NOT license_text MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) ...\" line followed by the terms")
endif()
set(CNUT2NUT_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n+$" "" license_body "${CMAKE_MATCH_2}")
# Continuation lines start with a space, and an empty line is written as " .".
string(REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REPLACE "\n" "\n " license_body " ${license_body}")
set(CNUT2NUT_LICENSE_BODY "${license_body}")
configure_file(cmake/debian/copyright.in "${PROJECT_BINARY_DIR}/doc/copyright" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/doc/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)

# The check packs and installs into temporary folders and needs no root. cpack first builds
# the `preinstall` target, which does nothing once ctest's usual prior build is done.
# A sanitized binary is no package to ship, so only plain builds check it.
if(CNUT2NUT_TESTS AND NOT CNUT2NUT_SANITIZE)
  find_program(CNUT2NUT_DPKG_DEB dpkg-deb)
  find_program(CNUT2NUT_MANDOC mandoc)
  find_program(CNUT2NUT_GROFF groff)
  find_program(CNUT2NUT_READELF readelf)
  find_program(CNUT2NUT_FILE file)
  if(CNUT2NUT_GZIP AND CNUT2NUT_DPKG_DEB AND CNUT2NUT_DPKG_SHLIBDEPS AND CNUT2NUT_MANDOC
     AND CNUT2NUT_GROFF AND CNUT2NUT_READELF AND CNUT2NUT_FILE)
    add_test(NAME check_package
             COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-package" "${PROJECT_BINARY_DIR}")
    set_tests_properties(check_package PROPERTIES TIMEOUT 300)
  else()
    message(STATUS "Package check not registered: needs gzip, dpkg-deb, dpkg-shlibdeps, "
                   "mandoc, groff, readelf and file")
  endif()
endif()
