// gen-font: turns Debian console fonts into the code page 437 glyph tables of
// the text screen (src/screen/font.h).
//
//   gen-font --cp437-8x16 default8x16.psf.gz --cp865-8x8 cp865-8x8.psf.gz
//            --unicode-8x8 Uni2-VGA8.psf.gz --output cp437_font_data.cpp
//
// 8 x 16: the code page 437 font, through its Unicode table when it has one,
// otherwise by glyph number.
// 8 x 8: the code page 865 font by glyph number, which is code page 437 at
// every code but three; those three (ø Ø ¤ there, ¢ ¥ » in code page 437)
// come from the Unicode font through its table. The Unicode font is not the
// main 8 x 8 source because its table is unreliable for code page 437: it
// lacks seven of the glyphs, lets arrows stand in for the triangles and
// single lines for every double-line box piece, and labels a dozen glyphs of
// 224..245 with Greek letters they do not show.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "font_source_writer.h"
#include "glyph_sources.h"
#include "psf_font.h"

namespace noctavel::genfont {

namespace {

// Where code page 865 differs from code page 437.
const std::set<int> kCp865OwnCodes = {155, 157, 175};

const char* const kUsage =
    "usage: gen-font --cp437-8x16 FONT --cp865-8x8 FONT --unicode-8x8 FONT --output FILE\n";

std::map<std::string, std::string> parseArguments(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) throw FontError(std::string("bad arguments\n") + kUsage);
    options[name.substr(2)] = argv[i + 1];
  }
  for (const char* required : {"cp437-8x16", "cp865-8x8", "unicode-8x8", "output"}) {
    if (!options.count(required)) throw FontError(std::string("missing --") + required + "\n" + kUsage);
  }
  if (options.size() != 4) throw FontError(std::string("unknown option\n") + kUsage);
  return options;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

void printSummary(const std::string& label, const AssembledFont& font, const std::vector<GlyphSource>& sources) {
  std::map<int, int> counts;
  for (int index : font.sourceIndex) ++counts[index];
  std::string line = "gen-font: " + label + ":";
  for (const auto& [index, count] : counts) {
    line += " " + std::to_string(count) + " from " + (index < 0 ? std::string("blank") : baseName(sources[index].name));
  }
  std::puts(line.c_str());
}

int run(int argc, char** argv) {
  const auto options = parseArguments(argc, argv);
  const PsfFont font16 = loadPsf(options.at("cp437-8x16"));
  const PsfFont font865 = loadPsf(options.at("cp865-8x8"));
  const PsfFont fontUnicode8 = loadPsf(options.at("unicode-8x8"));

  const std::vector<GlyphSource> sources16 = {
      {options.at("cp437-8x16"), &font16,
       font16.hasUnicodeTable() ? GlyphSource::Lookup::kByUnicode : GlyphSource::Lookup::kByCode, {}},
  };
  const std::vector<GlyphSource> sources8 = {
      {options.at("cp865-8x8"), &font865, GlyphSource::Lookup::kByCode, kCp865OwnCodes},
      {options.at("unicode-8x8"), &fontUnicode8, GlyphSource::Lookup::kByUnicode, {}},
  };
  std::vector<NamedFont> fonts = {
      {"kFont8x16", 16, assembleFont(16, sources16)},
      {"kFont8x8", 8, assembleFont(8, sources8)},
  };
  printSummary("8x16", fonts[0].font, sources16);
  printSummary("8x8", fonts[1].font, sources8);

  const std::vector<std::string> files = {baseName(options.at("cp437-8x16")), baseName(options.at("cp865-8x8")),
                                          baseName(options.at("unicode-8x8"))};
  writeFileAtomically(options.at("output"), fontSource(fonts, files));
  return 0;
}

}  // namespace

}  // namespace noctavel::genfont

int main(int argc, char** argv) {
  try {
    return noctavel::genfont::run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen-font: %s\n", e.what());
    return 1;
  }
}
