#include "catalogue_build.h"

#include "catalogue_invariants.h"
#include "catalogue_rows.h"
#include "chart/constellation_tables.h"
#include "common/working_directory.h"
#include "database_writer.h"

namespace noctavel::catalogue_build {

namespace {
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
  const auto stars = starsRecords(SourceTable::read(sourcesDirectory / "bright_stars.tsv"));
  const auto names = starNameRecords(SourceTable::read(sourcesDirectory / "star_names.tsv"));
  const auto objects = deepRecords(SourceTable::read(sourcesDirectory / "deep_sky.tsv"));

  ConstellationTable constellations;
  ShowconTable showcon;
  loadConstellationTables(WorkingDirectory(tablesDirectory), constellations, showcon);

  checkStarNamesHaveStars(stars, names);
  checkDeepSkyConstellations(objects, constellations);
  checkStarDesignationSuffixes(stars, showcon);

  writeCatalogueDatabase(output, recordsOf(stars), recordsOf(names), recordsOf(objects));
  return {stars.size(), names.size(), objects.size()};
}

}  // namespace noctavel::catalogue_build
