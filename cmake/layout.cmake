# Where the installed program keeps its parts, and how the program finds them
# from its own folder: the window module and the shared, read-only data.
include(GNUInstallDirs)
set(NOCTAVEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/noctavel)
# A private module folder: not a library path other programs search.
set(NOCTAVEL_INSTALL_MODULEDIR lib/noctavel)
file(RELATIVE_PATH NOCTAVEL_MODULE_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${NOCTAVEL_INSTALL_MODULEDIR})
file(RELATIVE_PATH NOCTAVEL_SHARED_DATA_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/noctavel)
# In the build tree the module sits at the same place relative to the
# program (build/src/noctavel), so one lookup rule serves both.
get_filename_component(NOCTAVEL_BUILD_MODULE_DIR
  ${CMAKE_BINARY_DIR}/src/${NOCTAVEL_MODULE_FROM_BIN} ABSOLUTE)
