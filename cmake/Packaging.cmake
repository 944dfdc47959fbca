# The Debian packages, built by CPack from the install components (the
# `package` preset; `make package`):
#   pennaru          component application: the calculator, its translations,
#                    desktop entry, icons, AppStream metadata and manual page
#   libpennaru-dev   component development: the headers, the static library,
#                    the CMake package and the pkg-config files
#   pennaru-records  component records: the record tool and its manual page
# Each carries usr/share/doc/<package>/copyright (machine-readable, made from
# LICENSE) and changelog.Debian.gz.

set(PENNARU_MAINTAINER "The Pennaru authors <maintainers@users.noreply.c-seed-b28a3f2e.example>"
    CACHE STRING "Maintainer of the Debian packages: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pennaru)
set(CPACK_PACKAGE_VENDOR "The Pennaru authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL application development)
if(TARGET pennaru-records)
  list(APPEND CPACK_COMPONENTS_ALL records)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SOURCE pennaru)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PENNARU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Each package's description below starts with its own synopsis line; no
# summary shared by both packages goes in front of them.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")

set(CPACK_DEBIAN_APPLICATION_PACKAGE_NAME pennaru)
set(CPACK_DEBIAN_APPLICATION_PACKAGE_SECTION math)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so they are named here: the X11 one (and
# the others of qt6-qpa-plugins) always, the Wayland one as a recommendation,
# so that the calculator runs natively on a Wayland desktop. The window is
# measured in Liberation Sans, and falls back to another sans-serif face;
# grouped digits take their thin space from DejaVu Sans Mono. Its own
# translations are in the package; Qt's, for the print and save dialogs, come
# with qt6-translations-l10n.
set(CPACK_DEBIAN_APPLICATION_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_APPLICATION_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_APPLICATION_PACKAGE_RECOMMENDS
    "fonts-liberation, fonts-dejavu-core, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_APPLICATION_DESCRIPTION
    "desktop calculator for exact integers of up to 32 decimal digits
Pennaru is a calculator for whole numbers of up to 32 decimal digits, worked
out exactly in packed decimal form. It keeps three registers, Memory, Accum
and Entry, and offers the four arithmetic operations, memory keys, and digit
shifts to the left and to the right, plain, rounded or with the shifted-out
digits kept.

A result that does not fit into 32 digits, and a division by zero, are
reported in a message instead of giving a wrong number. Every button has its
keyboard keys, a tooltip and a name for screen readers.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpennaru-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# decimal/fmt.h needs fmt; the rest of the library needs nothing.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS libfmt-dev)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "exact 32-digit packed-decimal integers for C++20 (static library)
Pennaru's decimal library keeps signed integers of up to 32 decimal digits in
packed decimal form, two digits a byte, with a sign character and a condition
code that tells how the operation that made a value ended. It adds,
subtracts, compares, multiplies, divides with quotient or remainder and
shifts by whole digits, and reads and writes standard packed-decimal fields.
It never throws, allocates, logs or prints.

This package holds the headers, the static library, a CMake package
(find_package(Pennaru), target pennaru::decimal) and a pkg-config file
(pennaru). Formatting with fmt (decimal/fmt.h) is an optional part: the
CMake component fmt (target pennaru::fmt) and pennaru-fmt for pkg-config.")

set(CPACK_DEBIAN_RECORDS_PACKAGE_NAME pennaru-records)
set(CPACK_DEBIAN_RECORDS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_RECORDS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RECORDS_DESCRIPTION
    "convert COBOL records to CSV and back, as their copybook describes them
pennaru-records reads the fixed-length records of a file, laid out as a COBOL
copybook describes them, and writes them as CSV; and turns such a CSV back
into the same records, byte for byte. It reads and writes packed decimal
(COMP-3), unsigned packed decimal (COMP-6) and zoned decimal with every SIGN
clause, of up to 32 digits with implied decimals, exactly as GnuCOBOL writes
them in ASCII and as a mainframe writes them in EBCDIC (code page 037).

A field that does not hold a valid number is reported with its record, its
name, the byte and the reason, never passed on as a value. Files of any size
stream through it.")

# ---- The Debian documentation of every package ----------------------------------
# copyright in the machine-readable format, its text taken from LICENSE (the
# Expat license, as Debian names the MIT license).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license}")
set(copyright_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*\n\n(Permission is hereby granted)" "\\1" license_text "${license}")
string(STRIP "${license_text}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Pennaru

Files: *
Copyright: ${copyright_holder}
License: Expat
 ${license_text}
")

# changelog.Debian.gz, dated the release date, compressed without a time stamp.
execute_process(COMMAND date --utc --rfc-email --date "${PENNARU_RELEASE_DATE} 12:00 UTC"
  OUTPUT_VARIABLE PENNARU_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in
  ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9 --no-name --force --keep ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  COMMAND_ERROR_IS_FATAL ANY)

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  install(FILES ${PROJECT_BINARY_DIR}/debian/copyright
                ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
          COMPONENT ${component})
endforeach()

include(CPack)
