target_sources(noctavel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/body_symbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/body_views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sky_overlay_mapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reflex_rings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sky_overlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/target_mark.cpp)
