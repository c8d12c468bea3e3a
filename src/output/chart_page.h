#pragma once
// The screen as a printed page: portrait A4, black on white, the screen's
// picture at the top and a caption line under it. Dark chart colours are
// paper and the others ink, as on the dot-matrix print. Text that stands on
// the screen as printed and circles still whole on it are drawn as text and
// round circles; everything else comes from the screen's pixels.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace noctavel {

inline constexpr double kPageWidth = 595.28;   // A4 in points
inline constexpr double kPageHeight = 841.89;

// The screen's picture with its top-left corner at the context's origin,
// `width` units wide: inked pixels, whole circles and printed text.
void drawScreenPicture(cairo_t* cr, const Screen& screen, double width);

// Draws the page on a cairo context whose units are points.
void drawChartPage(cairo_t* cr, const Screen& screen, const std::string& caption);

// The page as a PDF file / as a PNG picture (144 dots per inch).
std::vector<std::uint8_t> pdfChartPage(const Screen& screen, const std::string& caption);
std::vector<std::uint8_t> pngChartPage(const Screen& screen, const std::string& caption);

}  // namespace noctavel
