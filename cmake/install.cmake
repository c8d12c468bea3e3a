# Installing like desktop software: the program under bin/, the window and
# page modules under lib/noctavel/, the data the build made read-only under
# share/noctavel/, and a desktop entry, icon and manual page; plus a Debian
# package of the same tree (cpack -G DEB).

# The icon, drawn from the telescope panel picture and the northern
# planisphere of the data directory.
set(NOCTAVEL_ICON ${CMAKE_BINARY_DIR}/desktop/noctavel.png)
set(NOCTAVEL_MANPAGE ${CMAKE_BINARY_DIR}/desktop/noctavel.1.gz)
add_custom_command(OUTPUT ${NOCTAVEL_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
  COMMAND draw-icon ${NOCTAVEL_DATA_DIR} ${NOCTAVEL_ICON} 256
  DEPENDS draw-icon ${NOCTAVEL_DATA_DIR}/scopes.grh ${NOCTAVEL_DATA_DIR}/GRAPHIC5.GRP
  COMMENT "Drawing the desktop icon")
# The manual page is written from its template and the program's own list
# of options and keys, the one --help prints.
set(NOCTAVEL_MANPAGE_TEXT ${CMAKE_BINARY_DIR}/desktop/noctavel.1)
add_custom_command(OUTPUT ${NOCTAVEL_MANPAGE_TEXT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
  COMMAND write-manpage ${CMAKE_SOURCE_DIR}/desktop/noctavel.1.in ${NOCTAVEL_MANPAGE_TEXT} ${PROJECT_VERSION}
  DEPENDS write-manpage ${CMAKE_SOURCE_DIR}/desktop/noctavel.1.in
  COMMENT "Writing the manual page")
add_custom_command(OUTPUT ${NOCTAVEL_MANPAGE}
  COMMAND gzip -9n -c ${NOCTAVEL_MANPAGE_TEXT} > ${NOCTAVEL_MANPAGE}
  DEPENDS ${NOCTAVEL_MANPAGE_TEXT}
  COMMENT "Compressing the manual page")
add_custom_target(noctavel_desktop_files ALL DEPENDS ${NOCTAVEL_ICON} ${NOCTAVEL_MANPAGE})

install(TARGETS noctavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The viewer of the Epson byte stream a --printer file or device gets.
install(PROGRAMS $<TARGET_FILE:prn2png> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME noctavel-prn2png)
install(TARGETS noctavel_window noctavel_page LIBRARY DESTINATION ${NOCTAVEL_INSTALL_MODULEDIR})
install(FILES ${NOCTAVEL_DATA_FILES} DESTINATION ${NOCTAVEL_INSTALL_DATADIR}
  PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(FILES ${NOCTAVEL_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${NOCTAVEL_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The README, the catalogue's sources and licences (OpenNGC's CC BY-SA 4.0
# asks for its credit and licence beside the tables made from it), and
# Debian's machine-readable copyright file.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/data/sources/NOTICE
  ${CMAKE_SOURCE_DIR}/data/sources/openngc-LICENSE-CC-BY-SA-4.0.txt ${CMAKE_SOURCE_DIR}/desktop/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Done at install time, for the prefix installed to (cmake --install
# --prefix, or /usr in the Debian package): the desktop entry with the
# program's absolute path, and the installed binaries without their debug
# information (cmake/install_finish.cmake.in).
configure_file(${CMAKE_SOURCE_DIR}/cmake/install_finish.cmake.in ${CMAKE_BINARY_DIR}/install_finish.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install_finish.cmake)

set(CPACK_PACKAGE_NAME noctavel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Noctavel developers <noctavel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive star atlas with finder and telescope views")
set(CPACK_PACKAGE_DESCRIPTION
  "Noctavel shows a chart of the bright stars around any point of the sky and the same spot as a finder and a main telescope show it, with faint stars and deep-sky objects, information pages, searches, finder charts and saved telescope set-ups.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Library dependencies (SDL2 for the window module, cairo for the page
# module, SQLite, libpng, zlib)
# are read from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The time-zone database the program reads its zones from is data, not a library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
include(CPack)
