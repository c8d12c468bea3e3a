# Memory-image picture files (telescope panel, planispheres).
target_sources(noctavel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/memory_image.cpp)
