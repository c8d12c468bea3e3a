#include "output/page_module.h"

#include <stdexcept>

#include "common/errors.h"
#include "common/module_loader.h"

namespace noctavel {

namespace {

// Calls the module's `entry` with `arguments`, then the result, code and
// problem it fills; its failure is thrown as the RuntimeError it reports, a
// module that cannot be loaded as a device I/O error.
template <typename Result, typename Function, typename... Arguments>
Result fromPageModule(const char* entry, const Arguments&... arguments) {
  Function render = nullptr;
  try {
    render = reinterpret_cast<Function>(moduleEntry(kPageModuleFile, entry));
  } catch (const std::runtime_error& error) {
    throw RuntimeError(ErrorCode::kDeviceIoError, error.what());
  }
  Result result;
  int code = 0;
  std::string problem;
  if (!render(arguments..., result, code, problem)) throw RuntimeError(code, problem);
  return result;
}

}  // namespace

std::vector<std::uint8_t> renderChartPage(PageFormat format, const Screen& screen, const ChartDisplayList* display,
                                          const std::string& caption) {
  return fromPageModule<std::vector<std::uint8_t>, RenderChartPageFunction>(kPageModuleEntry, format, screen, display,
                                                                            caption);
}

std::vector<std::uint8_t> renderNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart) {
  return fromPageModule<std::vector<std::uint8_t>, RenderNightBookletFunction>(kBookletModuleEntry, booklet, drawChart);
}

std::vector<std::vector<std::uint8_t>> renderNightBookletPng(const NightBooklet& booklet,
                                                             const DrawTargetChart& drawChart) {
  return fromPageModule<std::vector<std::vector<std::uint8_t>>, RenderNightBookletPngFunction>(kBookletPngModuleEntry,
                                                                                               booklet, drawChart);
}

}  // namespace noctavel
