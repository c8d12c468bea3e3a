# The window module: the SDL window backend as a shared module that the
# program loads only when it opens a window (screen/window_loader.cpp), so
# that noctavel_core and headless runs never link or load SDL2. Included from
# src/screen/CMakeLists.txt.
find_package(SDL2 REQUIRED)
add_library(noctavel_window MODULE
  ${CMAKE_CURRENT_LIST_DIR}/window_backend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cp437.cpp)
target_include_directories(noctavel_window PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(noctavel_window PRIVATE SDL2::SDL2)
noctavel_program_module(noctavel_window noctavel-window)

target_sources(noctavel_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window_loader.cpp)
