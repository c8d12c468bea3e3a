// Fuzz target: a faint-star file and its index, walked by the telescope
// passes as the program walks them. Input: one byte choosing the files, two
// for the field centre, one for the field size, two for the index length,
// then the index bytes and the star bytes. The first byte also chooses the
// whole-sky file's band index: (byte / 3) % 4 = 0 none, 1 made from the
// star bytes, 2 that cut short, 3 that with its first entry taken from the
// field bytes; the walk then reads only the bands of a field at the
// declination the centre bytes give.
#include <cstdint>
#include <filesystem>
#include <vector>
#include <memory>
#include <sstream>

#include "chart/field_panel.h"
#include "chart/star_band_index.h"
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
  const int bandForm = (data[0] / 3) % 4;
  std::vector<std::uint8_t> bandBytes;
  if (bandForm > 0) {
    std::vector<SaoStarRecord> records;
    for (std::size_t at = 0; at + kSaoRecordSize <= stars.size(); at += kSaoRecordSize) {
      records.push_back(decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize>(stars.data() + at, kSaoRecordSize)));
    }
    const std::uint32_t fingerprint = starFileFingerprint(
        static_cast<std::int64_t>(records.size()), [&](std::int64_t n) { return encodeSaoRecord(records[static_cast<std::size_t>(n - 1)]); });
    std::vector<std::uint32_t> words = starBandIndexWords(records, fingerprint);
    if (bandForm == 3 && words.size() > kStarBandHeaderWords + kDecBandCount + 1) {
      words[kStarBandHeaderWords + kDecBandCount + 1] = data[3] | data[1] << 8;
    }
    for (std::uint32_t word : words) {
      for (int i = 0; i < 4; ++i) bandBytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    if (bandForm == 2) bandBytes.resize(bandBytes.size() / 2);
  }
  fuzz::writeFile(std::string(kStarBandIndexName), bandBytes);
  if (bandForm == 0) std::filesystem::remove(fuzz::folder() / kStarBandIndexName);
  Program& p = program();
  p.telescopeStars.count = 1;
  const TelescopePassInputs passes = telescopePassInputsOf(p);
  TelescopeViewTables tables = telescopeViewTablesOf(p);
  try {
    StarFiles files = openStarFiles(p.directory, set);
    if (set == StarFileSet::WholeSky) {
      const double ra = position * 24.0;
      const double dec = bandForm == 0 ? 0.0 : (data[1] / 256.0) * 180.0 - 90.0;
      FieldPanel panel = makeFieldPanel(PanelCode::Finder, field, "ir", "r");
      panel.view = makeFieldView(ViewForm::Stereographic, ra, dec, field, viewCentreFor(ViewForm::Stereographic, ScopePanel::Finder));
      const DecRange reach = bandForm == 0 ? DecRange{} : decRangeAround(dec, field / 2.0);
      faintStarPassStereo(passes, tables, files, panel, RaSlice{ra, ra + field / 15.0, reach}, 12.0f);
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
