# Faint-star files and walks, star dot rule, symbol files, planisphere geometry.
target_sources(noctavel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/planisphere.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polar_sector_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sao_star_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/star_band_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/star_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/star_symbol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbol_images.cpp)
