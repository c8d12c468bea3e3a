// The page module's entry point: everything else in the module is the cairo
// page drawing of chart_page.cpp; only this function is visible from outside.

#include "output/page_module.h"

#include <exception>

#include "common/errors.h"
#include "output/chart_page.h"
#include "output/night_booklet_pages.h"

namespace {

// Runs a page drawing; whatever it throws is handed back as a code and a
// text, since no exception may cross the module's edge.
template <typename Render>
bool rendered(int& code, std::string& problem, Render&& render) {
  using namespace noctavel;
  try {
    render();
    return true;
  } catch (const RuntimeError& error) {
    code = error.code();
    problem = error.what();
  } catch (const std::exception& error) {
    code = ErrorCode::kDeviceFault;
    problem = error.what();
  }
  return false;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool noctavelRenderChartPage(
    noctavel::PageFormat format, const noctavel::Screen& screen, const noctavel::ChartDisplayList* display,
    const std::string& caption, std::vector<std::uint8_t>& page, int& code, std::string& problem) {
  using namespace noctavel;
  return rendered(code, problem, [&] {
    page = format == PageFormat::Pdf ? pdfChartPage(screen, display, caption) : pngChartPage(screen, display, caption);
  });
}

extern "C" __attribute__((visibility("default"))) bool noctavelRenderNightBooklet(
    const noctavel::NightBooklet& booklet, const noctavel::DrawTargetChart& drawChart, std::vector<std::uint8_t>& pdf,
    int& code, std::string& problem) {
  return rendered(code, problem, [&] { pdf = noctavel::pdfNightBooklet(booklet, drawChart); });
}

extern "C" __attribute__((visibility("default"))) bool noctavelRenderNightBookletPng(
    const noctavel::NightBooklet& booklet, const noctavel::DrawTargetChart& drawChart,
    std::vector<std::vector<std::uint8_t>>& pages, int& code, std::string& problem) {
  return rendered(code, problem, [&] { pages = noctavel::pngNightBooklet(booklet, drawChart); });
}
