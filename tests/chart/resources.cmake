# Faint-star files, symbol files, pictures and text resources.
noctavel_test(noctavel_resources_test
  ${CMAKE_CURRENT_LIST_DIR}/bright_star_exclusion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/built_star_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/planisphere_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/star_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/star_symbol_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbol_images_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_resources_test.cpp)
# The star-file layout of the build tool is tested on a fixture table too.
target_link_libraries(noctavel_resources_test PRIVATE noctavel_resource_builder)
