# The catalogue database and the constellation tables of the data directory.
# The tables are copied with CR LF line ends; build-catalogue then checks the
# catalogue against those copies, as the program reads them.
noctavel_crlf_copy(${CMAKE_CURRENT_SOURCE_DIR}/constell.dat ${NOCTAVEL_DATA_DIR}/constell.dat)
noctavel_crlf_copy(${CMAKE_CURRENT_SOURCE_DIR}/showcon.dat ${NOCTAVEL_DATA_DIR}/showcon.dat)

set(NOCTAVEL_CATALOGUE_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/bright_stars.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/star_names.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/deep_sky.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/deep_sky_names.tsv
  ${CMAKE_CURRENT_SOURCE_DIR}/sources/extra_star_names.tsv)
add_custom_command(OUTPUT ${NOCTAVEL_DATA_DIR}/stardata.dbf
  COMMAND build-catalogue --sources ${CMAKE_CURRENT_SOURCE_DIR}/sources --tables ${NOCTAVEL_DATA_DIR}
          --output ${NOCTAVEL_DATA_DIR}/stardata.dbf
  DEPENDS build-catalogue ${NOCTAVEL_CATALOGUE_SOURCES}
          ${NOCTAVEL_DATA_DIR}/constell.dat ${NOCTAVEL_DATA_DIR}/showcon.dat
  COMMENT "Catalogue database stardata.dbf")
list(APPEND NOCTAVEL_DATA_OUTPUTS ${NOCTAVEL_DATA_DIR}/stardata.dbf)
