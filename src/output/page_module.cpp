// The page module's entry point: everything else in the module is the cairo
// page drawing of chart_page.cpp; only this function is visible from outside.

#include "output/page_module.h"

#include <exception>

#include "common/errors.h"
#include "output/chart_page.h"
#include "output/night_booklet_pages.h"

extern "C" __attribute__((visibility("default"))) bool noctavelRenderChartPage(
    noctavel::PageFormat format, const noctavel::Screen& screen, const noctavel::ChartDisplayList* display,
    const std::string& caption, std::vector<std::uint8_t>& page, int& code, std::string& problem) {
  using namespace noctavel;
  try {
    page = format == PageFormat::Pdf ? pdfChartPage(screen, display, caption) : pngChartPage(screen, display, caption);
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

extern "C" __attribute__((visibility("default"))) bool noctavelRenderNightBooklet(
    const noctavel::NightBooklet& booklet, const noctavel::DrawTargetChart& drawChart, std::vector<std::uint8_t>& pdf,
    int& code, std::string& problem) {
  using namespace noctavel;
  try {
    pdf = pdfNightBooklet(booklet, drawChart);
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

extern "C" __attribute__((visibility("default"))) bool noctavelRenderNightBookletPng(
    const noctavel::NightBooklet& booklet, const noctavel::DrawTargetChart& drawChart,
    std::vector<std::vector<std::uint8_t>>& pages, int& code, std::string& problem) {
  using namespace noctavel;
  try {
    pages = pngNightBooklet(booklet, drawChart);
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
