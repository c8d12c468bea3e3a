# Chart geometry: projections, the telescope views' mapping, east-edge search, mirroring,
# field circle and the inverse mappings of a click.
noctavel_test(noctavel_geometry_test
  ${CMAKE_CURRENT_LIST_DIR}/geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/east_edge_search_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sky_from_pixel_test.cpp)
