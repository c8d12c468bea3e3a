# The page module: the cairo drawing of printed pages (chart_page.cpp) as a
# shared module that the program loads only when it prints a page or exports
# a PDF (output/page_renderer.cpp), so that other runs never load cairo and
# the X11 libraries it links. Included from src/output/CMakeLists.txt.
#
# noctavel_chart_page holds the drawing for the module and for its tests.
add_library(noctavel_chart_page STATIC ${CMAKE_CURRENT_LIST_DIR}/chart_page.cpp
            ${CMAKE_CURRENT_LIST_DIR}/chart_vectors.cpp ${CMAKE_CURRENT_LIST_DIR}/night_booklet_pages.cpp)
target_link_libraries(noctavel_chart_page PUBLIC noctavel_core PkgConfig::CAIRO)
set_target_properties(noctavel_chart_page PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(noctavel_page MODULE ${CMAKE_CURRENT_LIST_DIR}/page_module.cpp)
# The module keeps its own copy of the few core functions the drawing uses,
# hidden, so that only its entry point is visible.
target_link_libraries(noctavel_page PRIVATE noctavel_chart_page)
target_link_options(noctavel_page PRIVATE -Wl,--exclude-libs,ALL)
noctavel_program_module(noctavel_page noctavel-page)
