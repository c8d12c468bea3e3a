#pragma once
// Builds the catalogue database from the source tables: reads
// bright_stars.tsv, star_names.tsv, deep_sky.tsv and deep_sky_names.tsv of
// `sourcesDirectory`,
// the constellation tables "constell.dat" and "showcon.dat" of
// `tablesDirectory` (the copies the program reads), checks every row, and
// writes `output`. Faults are SourceErrors (or RuntimeErrors of the
// constellation-table reader) that name the file and row.

#include <cstddef>
#include <filesystem>

namespace noctavel::catalogue_build {

struct CatalogueCounts {
  std::size_t stars = 0;
  std::size_t starNames = 0;
  std::size_t objects = 0;
  std::size_t objectNames = 0;
  std::size_t starDesignations = 0;
};

CatalogueCounts buildCatalogue(const std::filesystem::path& sourcesDirectory,
                               const std::filesystem::path& tablesDirectory, const std::filesystem::path& output);

}  // namespace noctavel::catalogue_build
