#pragma once
// The printed page (chart_page.h) is drawn with cairo, which brings the X11
// client libraries with it; it lives in a module of its own, loaded only by a
// run that prints a page or exports a PDF. This is the one entry point the
// module exports, and the call the program makes through it.

#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart_display_list.h"
#include "output/night_booklet.h"
#include "screen/screen.h"

namespace noctavel {

enum class PageFormat { Pdf, Png };

inline constexpr const char* kPageModuleFile = "noctavel-page.so";
inline constexpr const char* kPageModuleEntry = "noctavelRenderChartPage";

// Fills `page` with the screen as a page in that format and returns true, or
// leaves the error code and reason in `code` and `problem` and returns false
// (no exception crosses the module's edge).
using RenderChartPageFunction = bool (*)(PageFormat format, const Screen& screen, const ChartDisplayList* display,
                                         const std::string& caption, std::vector<std::uint8_t>& page, int& code,
                                         std::string& problem);

// The night's booklet as a PDF, the same way.
inline constexpr const char* kBookletModuleEntry = "noctavelRenderNightBooklet";
using RenderNightBookletFunction = bool (*)(const NightBooklet& booklet, const DrawTargetChart& drawChart,
                                            std::vector<std::uint8_t>& pdf, int& code, std::string& problem);
std::vector<std::uint8_t> renderNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart);
// Its pages as PNG pictures, one per page.
inline constexpr const char* kBookletPngModuleEntry = "noctavelRenderNightBookletPng";
using RenderNightBookletPngFunction = bool (*)(const NightBooklet& booklet, const DrawTargetChart& drawChart,
                                               std::vector<std::vector<std::uint8_t>>& pages, int& code,
                                               std::string& problem);
std::vector<std::vector<std::uint8_t>> renderNightBookletPng(const NightBooklet& booklet,
                                                             const DrawTargetChart& drawChart);

// The page from the module: the chart of `display` as vectors while it
// stands for the screen, else the screen's picture (chart_page.h). Throws
// RuntimeError: the page's own error, or a device I/O error when the module
// cannot be loaded.
std::vector<std::uint8_t> renderChartPage(PageFormat format, const Screen& screen, const ChartDisplayList* display,
                                          const std::string& caption);

}  // namespace noctavel
