#include "catalogue_build.h"

#include <optional>

#include "catalogue_invariants.h"
#include "catalogue_rows.h"
#include "chart/constellation_tables.h"
#include "common/working_directory.h"
#include "database_writer.h"
#include "name_rows.h"

namespace noctavel::catalogue_build {

namespace {
constexpr const char* kExtraStarNames = "extra_star_names.tsv";  // kept by hand; optional

// Copies the bare records in their source order, dropping the positions that only the error
// messages need.
template <typename Record>
std::vector<Record> recordsOf(const std::vector<SourcedRecord<Record>>& sourced) {
  std::vector<Record> records;
  records.reserve(sourced.size());
  for (const auto& row : sourced) records.push_back(row.record);
  return records;
}
}  // namespace

CatalogueCounts buildCatalogue(const std::filesystem::path& sourcesDirectory,
                               const std::filesystem::path& tablesDirectory, const std::filesystem::path& output) {
  const SourceTable brightStars = SourceTable::read(sourcesDirectory / "bright_stars.tsv");
  const auto stars = starsRecords(brightStars);
  const auto names = starNameRecords(SourceTable::read(sourcesDirectory / "star_names.tsv"));
  const auto objects = deepRecords(SourceTable::read(sourcesDirectory / "deep_sky.tsv"));
  const auto objectNames = deepNameRecords(SourceTable::read(sourcesDirectory / "deep_sky_names.tsv"));

  ConstellationTable constellations;
  ShowconTable showcon;
  loadConstellationTables(WorkingDirectory(tablesDirectory), constellations, showcon);

  checkStarNamesHaveStars(stars, names);
  checkDeepSkyConstellations(objects, constellations);
  checkStarDesignationSuffixes(stars, showcon);
  checkNamesHaveObjects(objects, objectNames);

  std::optional<SourceTable> extraStarNames;
  if (std::filesystem::exists(sourcesDirectory / kExtraStarNames)) {
    extraStarNames = SourceTable::read(sourcesDirectory / kExtraStarNames);
  }
  CatalogueRecords records{recordsOf(stars), recordsOf(names), recordsOf(objects), recordsOf(objectNames),
                           starDesignationRecords(brightStars, showcon, extraStarNames ? &*extraStarNames : nullptr)};
  writeCatalogueDatabase(output, records);
  return {stars.size(), names.size(), objects.size(), objectNames.size(), records.starDesignations.size()};
}

}  // namespace noctavel::catalogue_build
