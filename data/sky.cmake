# The constellation figures and boundaries, copied as committed.
foreach(table constellation_lines constellation_borders)
  add_custom_command(OUTPUT ${NOCTAVEL_DATA_DIR}/${table}.tsv
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/sources/${table}.tsv ${NOCTAVEL_DATA_DIR}/${table}.tsv
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sources/${table}.tsv
    COMMENT "Data file ${table}.tsv")
  list(APPEND NOCTAVEL_DATA_OUTPUTS ${NOCTAVEL_DATA_DIR}/${table}.tsv)
endforeach()
