// Fuzz target: a faint-star file and its index, walked by the telescope
// passes as the program walks them. Input: one byte choosing the files, two
// for the field centre, one for the field size, two for the index length,
// then the index bytes and the star bytes.
#include <cstdint>
#include <memory>
#include <sstream>

#include "chart/field_panel.h"
#include "chart/star_files.h"
#include "chart/field_view.h"
#include "chart/telescope_star_pass.h"
#include "chart/telescope_walk.h"
#include "common/errors.h"
#include "fuzz_files.h"
#include "screen/headless_backend.h"
#include "shell/chart_parts.h"
#include "shell/program.h"

namespace {

using namespace noctavel;

// A printer nothing is printed to: the passes never print.
class NoPrinter : public PrinterChannel {
public:
  void write(std::span<const std::uint8_t>, PrinterPatience&) override {}
};

Program& program() {
  static std::ostringstream report;
  static HeadlessBackend backend({}, false, report);
  static Screen screen(backend);
  static Program made(screen, WorkingDirectory(fuzz::folder()), std::make_unique<NoPrinter>(), {"", ""});
  made.reproducibleTime = true;  // the same input draws the same way
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const StarFileSet set = static_cast<StarFileSet>(data[0] % 3);
  const double position = (data[1] | data[2] << 8) / 65536.0;
  const float field = 0.1f + data[3] / 16.0f;
  const std::size_t indexLength = std::min<std::size_t>(data[4] | data[5] << 8, size - 6);
  const std::span<const std::uint8_t> index(data + 6, indexLength), stars(data + 6 + indexLength, size - 6 - indexLength);
  const StarFileNames names = starFileNames(set);
  fuzz::writeFile(std::string(names.index), index);
  fuzz::writeFile(std::string(names.stars), stars);
  Program& p = program();
  p.telescopeStars.count = 1;
  const TelescopePassInputs passes = telescopePassInputsOf(p);
  TelescopeViewTables tables = telescopeViewTablesOf(p);
  try {
    StarFiles files = openStarFiles(p.directory, set);
    if (set == StarFileSet::WholeSky) {
      const double ra = position * 24.0;
      FieldPanel panel = makeFieldPanel(PanelCode::Finder, field, "ir", "r");
      panel.view = makeFieldView(ViewForm::Stereographic, ra, 0.0, field, viewCentreFor(ViewForm::Stereographic, ScopePanel::Finder));
      faintStarPassStereo(passes, tables, files, panel, RaSlice{ra, ra + field / 15.0}, 12.0f);
    } else {
      const float dec = static_cast<float>(set == StarFileSet::NorthPolar ? 55 + position * 35 : -55 - position * 35);
      FieldPanel panel = makeFieldPanel(PanelCode::MainPolar, field, "ir", "r");
      panel.view = makeFieldView(ViewForm::Polar, position * 24.0, dec, field, viewCentreFor(ViewForm::Polar, ScopePanel::MainScope));
      faintStarPassPolar(passes, tables, files, panel, polarDecSlice(dec, field, PanelCode::MainPolar), 12.0f);
    }
  } catch (const RuntimeError&) {
  } catch (const ProgramExit&) {
  }
  return 0;
}
