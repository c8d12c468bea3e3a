# Installing like desktop software: the program under bin/, the window module
# under lib/noctavel/, the data the build made read-only under
# share/noctavel/, and a desktop entry, icon and manual page; plus a Debian
# package of the same tree (cpack -G DEB).
install(TARGETS noctavel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS noctavel_window LIBRARY DESTINATION ${NOCTAVEL_INSTALL_MODULEDIR})
install(FILES ${NOCTAVEL_DATA_FILES} DESTINATION ${NOCTAVEL_INSTALL_DATADIR}
  PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
