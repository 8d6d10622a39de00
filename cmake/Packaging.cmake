# The Debian package, made by CPack from the install rules: `cpack -G DEB` in a Release
# build folder (scripts/package.sh does it all).

set(PAIRO_PACKAGE_MAINTAINER "Harrow Works <pairo@harrow-works.example>" CACHE STRING
    "Maintainer field of the Debian package: name <address>")

# The documents Debian wants in share/doc/<package>: the copyright, and the changelog
# compressed without name or time stamp. The changelog's newest entry names this version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog _pairo_changelog_top LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
if(NOT _pairo_changelog_top MATCHES "^pairo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry must be pairo (${PROJECT_VERSION})")
endif()
find_program(PAIRO_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${PAIRO_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(pairo_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pairo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Harrow Works")
set(CPACK_PACKAGE_CONTACT "${PAIRO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAIRO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # pairo_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, as dpkg-shlibdeps finds them; the font and Qt's own
# translations (its dialogs in the interface language) are only wanted.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
# Debian allows one synopsis line: the English one, with the Japanese line opening the
# extended description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor pair calculator for standard E-series values")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
ペアロ：目標値に近い値をつくる標準抵抗値の組み合わせを探す計算ツール
.
Pairo (ペアロ) finds the combinations of standard resistor values that come
within an error limit of a target: two resistors in series or in parallel,
the gain of an inverting or non-inverting amplifier, or the ratio of a
voltage divider. The desktop program lists the pairs of E6, E12 or E24
values in a sortable table and saves them as text; its interface is
Japanese or English.
.
pairo-cli gives the same answers in a terminal and adds an extended
search: the series E3 to E192 or a stock list, networks of up to four
resistors, tolerances and worst cases, csv and json output, and the
choice of values for a whole design with as few distinct values as
possible.]=])

include(CPack)
