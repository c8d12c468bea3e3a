#pragma once
// The screen as a printed page, portrait A4, black on white. While the
// screen shows the chart its display list recorded, the page is that chart
// drawn as vectors (output/chart_vectors.h) over the whole page: the caption
// line, the main chart and both views, the information box's lines and a
// legend. Any other screen prints as its picture with the caption under it:
// dark colours are paper and the others ink, as on the dot-matrix print;
// text that stands on the screen as printed and circles still whole on it
// are drawn as text and round circles, everything else from the pixels.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_display_list.h"
#include "screen/screen.h"

namespace noctavel {

inline constexpr double kPageWidth = 595.28;   // A4 in points
inline constexpr double kPageHeight = 841.89;

// The cairo objects the page drawings own.
using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A cairo write function that appends to the std::vector<std::uint8_t> its
// closure points to (a PDF surface's stream).
cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length);

// The screen's picture with its top-left corner at the context's origin,
// `width` units wide: inked pixels, whole circles and printed text.
void drawScreenPicture(cairo_t* cr, const Screen& screen, double width);

// True when the display list still stands for what the screen shows: a
// chart recorded in it and the screen not wiped since.
bool displayShowsScreen(const ChartDisplayList* display, const Screen& screen);

// The information box's lines as the screen shows them, blank ones left out.
std::vector<std::string> informationBoxLines(const Screen& screen);

// Draws the page on a cairo context whose units are points; `display` may
// be null (the screen's picture).
void drawChartPage(cairo_t* cr, const Screen& screen, const ChartDisplayList* display, const std::string& caption);

// The page as a PDF file / as a PNG picture (144 dots per inch).
std::vector<std::uint8_t> pdfChartPage(const Screen& screen, const ChartDisplayList* display,
                                       const std::string& caption);
std::vector<std::uint8_t> pngChartPage(const Screen& screen, const ChartDisplayList* display,
                                       const std::string& caption);

}  // namespace noctavel
