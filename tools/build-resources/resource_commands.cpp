/*
 * Carries out the commands: each one checks its positional arguments, builds its data in memory
 * through the other modules, and then writes the results to the output directory. Wrong argument
 * counts return false before anything is read or written, while later failures are thrown. The
 * picture commands share one preview step, which writes PNG copies only on request and after the
 * real file.
 */
#include "resource_commands.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "bright_star_exclusion.h"
#include "bright_star_table.h"
#include "chart/planisphere.h"
#include "chart/symbol_images.h"
#include "faint_star_table.h"
#include "panel_picture.h"
#include "planisphere_pictures.h"
#include "scopes/memory_image.h"
#include "screen/palette.h"
#include "screen/png_writer.h"
#include "star_file_builder.h"
#include "symbol_pictures.h"
#include "synthetic_stars.h"

namespace noctavel::resources {

namespace {
// The chart screen shows index 10 in the light blue of index 9; previews
// show the pictures as the user sees them there.
Palette chartPalette() {
  // A copy is changed, so the shared VGA palette keeps its own index 10.
  Palette palette = kVgaPalette;
  palette[10] = {0x55, 0x55, 0xFF};
  return palette;
}

// The suffix is added to the full file name, so "scopes.grh" becomes "scopes.grh.png" and names
// that differ only in extension stay apart.
void preview(const Options& options, const std::string& name, const ImageBlock& picture) {
  if (!options.previewDir) return;
  std::filesystem::create_directories(*options.previewDir);
  writePng(*options.previewDir / (name + ".png"), picture, chartPalette());
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open leaves the stream in a failed state and the insertion then does nothing, so this
  // one test covers both.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::size_t countIf(const std::vector<SaoStarRecord>& stars, bool (*test)(const SaoStarRecord&)) {
  std::size_t n = 0;
  for (const auto& star : stars) n += test(star) ? 1 : 0;
  return n;
}
}  // namespace

bool buildStars(const Options& options) {
  std::vector<SaoStarRecord> records;
  std::filesystem::path outDir;
  // With a synthetic count the only positional argument is the output directory; otherwise the two
  // tables come before it.
  if (options.syntheticCount) {
    if (options.positional.size() != 1) return false;
    records = syntheticStars(*options.syntheticCount);
    outDir = options.positional[0];
  } else {
    if (options.positional.size() != 3) return false;
    // Bright stars are removed before conversion because the match needs the catalogue numbers of
    // the table rows, and the exclusion also reports how many went by each test.
    const BrightStarExclusion faint =
        withoutBrightStars(readFaintStarTable(options.positional[0]), readBrightStarKeys(options.positional[1]));
    for (const FaintStar& star : faint.kept) records.push_back(toRecord(star));
    std::cout << "bright stars left out of the star files: " << faint.byNumber << " by HIP or HD number, "
              << faint.byPosition << " by position and magnitude\n";
    outDir = options.positional[2];
  }
  // Counted before the records are moved into the layout, after which the vector can't be relied
  // on. Code 0 is what toRecord leaves for a star without a magnitude.
  const std::size_t unknownMagnitude =
      countIf(records, [](const SaoStarRecord& s) { return s.magnitudeCode == 0; });
  const StarFileImages images = layOutStarFiles(std::move(records));
  writeStarFiles(images, outDir);
  // The whole-sky set starts with one all-zero record that is no star, so 1001 records are
  // reported as 1000 stars. The polar sets have no such record.
  std::cout << "star files: " << images.wholeSky.stars.size() - 1 << " stars, " << images.north.stars.size()
            << " northern polar, " << images.south.stars.size() << " southern polar";
  if (unknownMagnitude > 0) std::cout << ", " << unknownMagnitude << " without a magnitude";
  std::cout << "\n";
  return true;
}

bool buildSymbols(const Options& options) {
  if (options.positional.size() != 1) return false;
  const std::filesystem::path outDir = options.positional[0];
  std::filesystem::create_directories(outDir);
  for (const SymbolPicture& symbol : deepSkySymbols()) {
    writeText(outDir / symbol.fileName, formatSymbolFile(symbol.picture));
    preview(options, symbol.fileName, symbol.picture);
  }
  return true;
}

bool buildPanel(const Options& options) {
  if (options.positional.size() != 1) return false;
  const std::filesystem::path outDir = options.positional[0];
  std::filesystem::create_directories(outDir);
  const ImageBlock picture = telescopePanelPicture();
  // Tested before writing, so an oversized picture never replaces an existing file.
  if (planarSize(picture.width, picture.height) > kPanelPictureLimit) {
    throw std::runtime_error("panel picture exceeds the space the program keeps for it");
  }
  writeMemoryImage(outDir / "scopes.grh", picture);
  preview(options, "scopes.grh", picture);
  return true;
}

bool buildPlanispheres(const Options& options) {
  if (options.positional.size() != 2) return false;
  const std::vector<BrightStar> stars = readBrightStarTable(options.positional[0]);
  const std::filesystem::path outDir = options.positional[1];
  std::filesystem::create_directories(outDir);
  const PlanisphereHalves halves = drawPlanispheres(stars);
  // Both halves are checked before either is written, so a half that is too large can't leave a
  // new top beside an old bottom.
  for (const ImageBlock* half : {&halves.top, &halves.bottom}) {
    if (planarSize(half->width, half->height) > planisphere::kPictureLimit) {
      throw std::runtime_error("planisphere half exceeds the space the program keeps for it");
    }
  }
  writeMemoryImage(outDir / "GRAPHIC5.GRP", halves.top);
  writeMemoryImage(outDir / "GRAPHIC6.GRP", halves.bottom);
  preview(options, "GRAPHIC5.GRP", halves.top);
  preview(options, "GRAPHIC6.GRP", halves.bottom);
  return true;
}

}  // namespace noctavel::resources
