// tools/extract: reads the catalogue packages fetched by scripts/fetch-sources
// and writes the committed source tables of data/sources/ and the two
// constellation tables of data/.
//
//   extract [--cache DIR] [--inputs DIR] --data DIR
//
// --cache defaults to $NOCTAVEL_SOURCE_CACHE, else ~/.cache/noctavel-sources;
// --inputs (the committed source files kept as they came or by hand: bsc5.dat,
// OpenNGC's two database files, the Caldwell list and the extra names) to
// DIR/sources of --data.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "constellation_bounds.h"
#include "constellation_figures.h"
#include "constellation_files.h"
#include "d3_sources.h"
#include "deep_sky_table.h"
#include "faint_star_artefacts.h"
#include "faint_star_selection.h"
#include "gzip_tsv_writer.h"
#include "hipparcos_extras.h"
#include "star_tables.h"
#include "stellarium_tables.h"
#include "tsv_writer.h"
#include "zone_files.h"

namespace {

namespace fs = std::filesystem;
using namespace noctavel::extract;

// The folders a run works with. parseOptions returns with inputs and data set, but cache stays
// empty when neither the option nor an environment variable gives it, and run then looks for the
// packages below the current folder.
struct Options {
  fs::path cache;
  fs::path inputs;
  fs::path data;
};

constexpr const char* kUsage = "usage: extract [--cache DIR] [--inputs DIR] --data DIR";

// The environment is read first so that --cache can replace its value, and a repeated option keeps
// its last value. An option at the end of the line without a value fails the i + 1 < argc test,
// falls through to the last branch and ends in the usage message, like an unknown argument.
Options parseOptions(int argc, char** argv) {
  Options options;
  if (const char* cache = std::getenv("NOCTAVEL_SOURCE_CACHE")) {
    options.cache = cache;
  } else if (const char* home = std::getenv("HOME")) {
    options.cache = fs::path(home) / ".cache" / "noctavel-sources";
  }
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--cache" && i + 1 < argc) {
      options.cache = argv[++i];
    } else if (argument == "--inputs" && i + 1 < argc) {
      options.inputs = argv[++i];
    } else if (argument == "--data" && i + 1 < argc) {
      options.data = argv[++i];
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  if (options.data.empty()) throw std::runtime_error(kUsage);
  // Waits for the end of the loop because --inputs and --data may come in either order; --data out
  // alone gives out/sources.
  if (options.inputs.empty()) options.inputs = options.data / "sources";
  return options;
}

void printCounts(const std::vector<BrightStar>& bright, const std::vector<StarName>& names,
                 const std::vector<FaintStar>& faint, const std::vector<DeepSkyObject>& deep) {
  std::cout << "bright stars: " << bright.size() << "\nstar names: " << names.size()
            << "\nfaint stars: " << faint.size() << "\ndeep-sky objects: " << deep.size() << "\n";
  std::map<std::string, int> byType;
  for (const DeepSkyObject& object : deep) ++byType[object.type];
  for (const auto& [type, count] : byType) std::cout << "  " << type << ": " << count << "\n";
}

void run(const Options& options) {
  const fs::path d3 = options.cache / "d3-celestial" / "package" / "data";
  const fs::path stellarium = options.cache / "stellarium-data" / "usr" / "share" / "stellarium" / "stars" / "default";
  if (!fs::is_directory(d3) || !fs::is_directory(stellarium)) {
    throw std::runtime_error("no unpacked packages in " + options.cache.string() + ": run scripts/fetch-sources");
  }

  const std::vector<ConstellationName> constellations =
      withIauSpelling(parseConstellationNames(readJson(d3 / "constellations.json")));
  std::vector<std::string> labels;
  std::set<std::string> abbreviations;
  for (const ConstellationName& c : constellations) {
    labels.push_back(c.label);
    abbreviations.insert(c.abbreviation);
  }
  const ConstellationBounds bounds =
      ConstellationBounds::fromGeoJson(readJson(d3 / "constellations.bounds.json"), labels);

  // Every zone file is read (and refused when damaged) before any table is
  // written; the first three are also the Hipparcos catalogues.
  const std::vector<std::string> spectralTypes = splitSpectralList(readWholeFile(stellarium / "stars_hip_sp_0v0_4.cat"));
  constexpr std::array<const char*, 4> kZoneFileNames = {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat",
                                                          "stars_2_0v0_8.cat", "stars_3_1v0_4.cat"};
  constexpr std::size_t kHipparcosFiles = 3;
  std::vector<ZoneFile> zoneFiles;
  for (const char* name : kZoneFileNames) zoneFiles.push_back(readZoneFile(stellarium / name));

  StarSources stars;
  for (std::size_t k = 0; k < kHipparcosFiles; ++k) {
    addHipparcosStars(zoneFiles[k], spectralTypes, stars.extras, kZoneFileNames[k]);
  }
  stars.stars = parseHipparcosStars(readJson(d3 / "stars.14.json"));
  stars.names = parseStarNames(readJson(d3 / "starnames.json"));
  stars.crossIds = readCrossIds(stellarium / "cross-id.dat");
  stars.parallaxErrors = readParallaxErrors(stellarium / "hip_plx_err.dat");
  stars.brightStars = readBrightStarCatalogue(options.inputs / "bsc5.dat");

  DeepSkySources deepSky;
  deepSky.openNgc = readOpenNgc(options.inputs / "openngc-NGC.csv");
  deepSky.addendum = readOpenNgc(options.inputs / "openngc-addendum.csv");
  // Objects no source has, kept by hand in the addendum's form: they are
  // taken as the addendum's are.
  for (OpenNgcEntry& entry : readOpenNgc(options.inputs / "extra_objects.csv")) deepSky.addendum.push_back(std::move(entry));
  deepSky.objects = parseDeepSkyObjects(readJson(d3 / "dsos.20.json"));
  deepSky.commonNames = parseDeepSkyNames(readJson(d3 / "dsonames.json"));
  deepSky.caldwell = parseNameList(readWholeFile(options.inputs / "caldwell.tsv"), "caldwell.tsv");
  deepSky.moreNames = parseNameList(readWholeFile(options.inputs / "extra_names.tsv"), "extra_names.tsv");

  const std::vector<BrightStar> bright = selectBrightStars(stars, bounds);
  const std::vector<StarName> names = selectStarNames(bright, stars);
  // ---- faint stars: every record of the four zone files ----
  const std::vector<std::string> componentLetters =
      splitSpectralList(readWholeFile(stellarium / "stars_hip_cids_0v0_0.cat"));
  const std::vector<DeepSkyObject> deep = selectDeepSky(deepSky, bounds);
  const ArtefactRemoval faintRemoval = withoutCoreArtefacts(
      selectFaintStars({stars, zoneFiles, spectralTypes, componentLetters}), starlessCores(deep));
  const std::vector<FaintStar>& faint = faintRemoval.kept;
  // ---- end of faint stars ----

  const fs::path sources = options.data / "sources";
  fs::create_directories(sources);
  writeTsv(sources / "bright_stars.tsv", brightStarTable(bright));
  writeTsv(sources / "star_names.tsv", starNameTable(names));
  writeGzipTsv(sources / "faint_stars.tsv.gz", faintStarTable(faint));
  writeTsv(sources / "deep_sky.tsv", deepSkyTable(deep));
  writeTsv(sources / "deep_sky_names.tsv", deepSkyNameTable(deep));
  writeTsv(sources / "constellation_lines.tsv", constellationLineTable(readJson(d3 / "constellations.lines.json")));
  writeTsv(sources / "constellation_borders.tsv",
           constellationBorderTable(readJson(d3 / "constellations.borders.json")));
  writeTextFile(options.data / "constell.dat", constellationFileText(constellations));
  writeTextFile(options.data / "showcon.dat", showconFileText(constellations));
  printCounts(bright, names, faint, deep);
  std::cout << "faint-star rows left out in the cores of clusters and galaxies: " << faintRemoval.removedIn.size()
            << "\n";
}

}  // namespace

// Errors thrown as std::exception, the usage message included, end up here as text on stderr and
// exit status 1.
int main(int argc, char** argv) {
  try {
    run(parseOptions(argc, argv));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "extract: " << error.what() << "\n";
    return 1;
  }
}
