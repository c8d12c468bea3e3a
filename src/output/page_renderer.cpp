#include "output/page_module.h"

#include <stdexcept>

#include "common/errors.h"
#include "common/module_loader.h"

namespace noctavel {

std::vector<std::uint8_t> renderChartPage(PageFormat format, const Screen& screen, const ChartDisplayList* display,
                                          const std::string& caption) {
  RenderChartPageFunction render = nullptr;
  try {
    render = reinterpret_cast<RenderChartPageFunction>(moduleEntry(kPageModuleFile, kPageModuleEntry));
  } catch (const std::runtime_error& error) {
    throw RuntimeError(ErrorCode::kDeviceIoError, error.what());
  }
  std::vector<std::uint8_t> page;
  int code = 0;
  std::string problem;
  if (!render(format, screen, display, caption, page, code, problem)) throw RuntimeError(code, problem);
  return page;
}

std::vector<std::uint8_t> renderNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart) {
  RenderNightBookletFunction render = nullptr;
  try {
    render = reinterpret_cast<RenderNightBookletFunction>(moduleEntry(kPageModuleFile, kBookletModuleEntry));
  } catch (const std::runtime_error& error) {
    throw RuntimeError(ErrorCode::kDeviceIoError, error.what());
  }
  std::vector<std::uint8_t> pdf;
  int code = 0;
  std::string problem;
  if (!render(booklet, drawChart, pdf, code, problem)) throw RuntimeError(code, problem);
  return pdf;
}

std::vector<std::vector<std::uint8_t>> renderNightBookletPng(const NightBooklet& booklet,
                                                             const DrawTargetChart& drawChart) {
  RenderNightBookletPngFunction render = nullptr;
  try {
    render = reinterpret_cast<RenderNightBookletPngFunction>(moduleEntry(kPageModuleFile, kBookletPngModuleEntry));
  } catch (const std::runtime_error& error) {
    throw RuntimeError(ErrorCode::kDeviceIoError, error.what());
  }
  std::vector<std::vector<std::uint8_t>> pages;
  int code = 0;
  std::string problem;
  if (!render(booklet, drawChart, pages, code, problem)) throw RuntimeError(code, problem);
  return pages;
}

}  // namespace noctavel
