# The code page 437 glyph tables, generated from Debian's console fonts
# (console-data, console-setup-linux) by tools/gen-font, and the code page's
# Unicode table. Included from src/screen/CMakeLists.txt.
set(NOCTAVEL_CONSOLE_FONTS /usr/share/consolefonts)
set(NOCTAVEL_FONT_8X16 ${NOCTAVEL_CONSOLE_FONTS}/default8x16.psf.gz)
set(NOCTAVEL_FONT_CP865_8X8 ${NOCTAVEL_CONSOLE_FONTS}/cp865-8x8.psf.gz)
set(NOCTAVEL_FONT_UNICODE_8X8 ${NOCTAVEL_CONSOLE_FONTS}/Uni2-VGA8.psf.gz)
set(NOCTAVEL_FONT_DATA ${NOCTAVEL_GENERATED_DIR}/cp437_font_data.cpp)

add_custom_command(
  OUTPUT ${NOCTAVEL_FONT_DATA}
  COMMAND gen-font
          --cp437-8x16 ${NOCTAVEL_FONT_8X16}
          --cp865-8x8 ${NOCTAVEL_FONT_CP865_8X8}
          --unicode-8x8 ${NOCTAVEL_FONT_UNICODE_8X8}
          --output ${NOCTAVEL_FONT_DATA}
  DEPENDS gen-font ${NOCTAVEL_FONT_8X16} ${NOCTAVEL_FONT_CP865_8X8} ${NOCTAVEL_FONT_UNICODE_8X8}
  COMMENT "Generating the code page 437 glyph tables"
  VERBATIM)

# noctavel_core is created in the parent directory, where this rule is not
# seen; the target below runs it before the library is compiled.
add_custom_target(noctavel_font_data DEPENDS ${NOCTAVEL_FONT_DATA})
add_dependencies(noctavel_core noctavel_font_data)

target_sources(noctavel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cp437.cpp
  ${NOCTAVEL_FONT_DATA})
