# Chart geometry: the projections, the telescope views' mapping, the east-edge search,
# panel mirroring and the inverse mappings of a click.
target_sources(noctavel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/east_edge_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_size_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polar_projection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sky_from_pixel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stereographic_projection.cpp)
