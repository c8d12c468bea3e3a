# The C libraries under the program (SQLite, libpng with zlib, libnova), in
# two forms. Shared modules and test programs link the shared libraries. The
# program itself links their static archives, where the system has them: a
# run then maps, relocates and binds none of them at start-up, which is a
# good part of a short headless run.
#
# noctavel_c_libraries picks the form for whichever target links it: the
# archives for a target whose NOCTAVEL_LINK_ARCHIVES property is true.
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
# libnova ships no CMake or pkg-config file.
find_path(NOVA_INCLUDE_DIR libnova/libnova.h REQUIRED)
find_library(NOVA_LIBRARY nova REQUIRED)
add_library(nova::nova UNKNOWN IMPORTED)
set_target_properties(nova::nova PROPERTIES IMPORTED_LOCATION ${NOVA_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${NOVA_INCLUDE_DIR})

add_library(noctavel_c_shared INTERFACE)
target_link_libraries(noctavel_c_shared INTERFACE SQLite::SQLite3 PNG::PNG ZLIB::ZLIB nova::nova)

find_library(NOCTAVEL_SQLITE_ARCHIVE libsqlite3.a)
find_library(NOCTAVEL_PNG_ARCHIVE libpng16.a)
find_library(NOCTAVEL_ZLIB_ARCHIVE libz.a)
find_library(NOCTAVEL_NOVA_ARCHIVE libnova.a)
set(archives ${NOCTAVEL_SQLITE_ARCHIVE} ${NOCTAVEL_PNG_ARCHIVE} ${NOCTAVEL_ZLIB_ARCHIVE} ${NOCTAVEL_NOVA_ARCHIVE})
add_library(noctavel_c_archives INTERFACE)
if(NOCTAVEL_SQLITE_ARCHIVE AND NOCTAVEL_PNG_ARCHIVE AND NOCTAVEL_ZLIB_ARCHIVE AND NOCTAVEL_NOVA_ARCHIVE)
  # libpng before zlib, which it uses; the system libraries they all need last.
  target_link_libraries(noctavel_c_archives INTERFACE ${archives} m ${CMAKE_DL_LIBS} pthread)
  target_include_directories(noctavel_c_archives INTERFACE
    ${SQLite3_INCLUDE_DIRS} ${PNG_INCLUDE_DIRS} ${ZLIB_INCLUDE_DIRS} ${NOVA_INCLUDE_DIR})
else()
  message(STATUS "Static archives of the C libraries not found: the program links the shared ones")
  target_link_libraries(noctavel_c_archives INTERFACE noctavel_c_shared)
endif()

add_library(noctavel_c_libraries INTERFACE)
target_link_libraries(noctavel_c_libraries INTERFACE
  $<IF:$<BOOL:$<TARGET_PROPERTY:NOCTAVEL_LINK_ARCHIVES>>,noctavel_c_archives,noctavel_c_shared>)
