noctavel_test(noctavel_font_test font_test.cpp)
