# Faint-star files, deep-sky symbols, pictures, the default telescope set-up
# and the help text. The binary files are written by tools/build-resources.
set(NOCTAVEL_FAINT_STAR_SOURCE ${CMAKE_CURRENT_LIST_DIR}/sources/faint_stars.tsv.gz)
set(NOCTAVEL_BRIGHT_STAR_SOURCE ${CMAKE_CURRENT_LIST_DIR}/sources/bright_stars.tsv)

set(NOCTAVEL_STAR_FILES
  ${NOCTAVEL_DATA_DIR}/sao.dat ${NOCTAVEL_DATA_DIR}/saoindex.rnd ${NOCTAVEL_DATA_DIR}/saobands.idx
  ${NOCTAVEL_DATA_DIR}/saonorth.dat ${NOCTAVEL_DATA_DIR}/saonorth.idx ${NOCTAVEL_DATA_DIR}/saonorth.sec
  ${NOCTAVEL_DATA_DIR}/saosouth.dat ${NOCTAVEL_DATA_DIR}/saosouth.idx ${NOCTAVEL_DATA_DIR}/saosouth.sec)
add_custom_command(OUTPUT ${NOCTAVEL_STAR_FILES}
  COMMAND build-resources stars ${NOCTAVEL_FAINT_STAR_SOURCE} ${NOCTAVEL_BRIGHT_STAR_SOURCE} ${NOCTAVEL_DATA_DIR}
  DEPENDS build-resources ${NOCTAVEL_FAINT_STAR_SOURCE} ${NOCTAVEL_BRIGHT_STAR_SOURCE}
  COMMENT "Faint-star files"
  VERBATIM)

set(NOCTAVEL_SYMBOL_FILES
  ${NOCTAVEL_DATA_DIR}/galaxy.grp ${NOCTAVEL_DATA_DIR}/openclus.grp ${NOCTAVEL_DATA_DIR}/globular.grp
  ${NOCTAVEL_DATA_DIR}/planetar.grp ${NOCTAVEL_DATA_DIR}/dknebula.grp ${NOCTAVEL_DATA_DIR}/brnebula.grp)
add_custom_command(OUTPUT ${NOCTAVEL_SYMBOL_FILES}
  COMMAND build-resources symbols ${NOCTAVEL_DATA_DIR}
  DEPENDS build-resources
  COMMENT "Deep-sky symbol files"
  VERBATIM)

add_custom_command(OUTPUT ${NOCTAVEL_DATA_DIR}/scopes.grh
  COMMAND build-resources panel ${NOCTAVEL_DATA_DIR}
  DEPENDS build-resources
  COMMENT "Telescope panel picture"
  VERBATIM)

set(NOCTAVEL_PLANISPHERE_FILES ${NOCTAVEL_DATA_DIR}/GRAPHIC5.GRP ${NOCTAVEL_DATA_DIR}/GRAPHIC6.GRP)
add_custom_command(OUTPUT ${NOCTAVEL_PLANISPHERE_FILES}
  COMMAND build-resources planispheres ${NOCTAVEL_BRIGHT_STAR_SOURCE} ${NOCTAVEL_DATA_DIR}
  DEPENDS build-resources ${NOCTAVEL_BRIGHT_STAR_SOURCE}
  COMMENT "Planisphere pictures"
  VERBATIM)

list(APPEND NOCTAVEL_DATA_OUTPUTS
  ${NOCTAVEL_STAR_FILES} ${NOCTAVEL_SYMBOL_FILES} ${NOCTAVEL_DATA_DIR}/scopes.grh ${NOCTAVEL_PLANISPHERE_FILES})

noctavel_crlf_copy(${CMAKE_CURRENT_LIST_DIR}/scopes.sav ${NOCTAVEL_DATA_DIR}/scopes.sav)
noctavel_crlf_copy(${CMAKE_CURRENT_LIST_DIR}/Help.txt ${NOCTAVEL_DATA_DIR}/Help.txt)

# 2.5 million synthetic stars, for measuring the walks on a file ten times
# the real one (bench/star_files_bench.cpp). Kept out of the data directory,
# and made only where the benchmarks and tests are built.
set(NOCTAVEL_BENCH_DATA_DIR ${CMAKE_BINARY_DIR}/bench-data)
if(NOCTAVEL_BUILD_TESTS)
  add_custom_command(OUTPUT ${NOCTAVEL_BENCH_DATA_DIR}/sao.dat ${NOCTAVEL_BENCH_DATA_DIR}/saoindex.rnd
           ${NOCTAVEL_BENCH_DATA_DIR}/saobands.idx
    COMMAND build-resources stars --synthetic 2500000 ${NOCTAVEL_BENCH_DATA_DIR}
    DEPENDS build-resources
    COMMENT "Synthetic star files for the benchmarks"
    VERBATIM)
  add_custom_target(noctavel_bench_data ALL
    DEPENDS ${NOCTAVEL_BENCH_DATA_DIR}/sao.dat ${NOCTAVEL_BENCH_DATA_DIR}/saoindex.rnd
            ${NOCTAVEL_BENCH_DATA_DIR}/saobands.idx)
endif()
