#pragma once
// Writes "stardata.dbf": the tables in the layout of catalogue/table_schema.h,
// rows in the order given, then every named index and the place indexes.
// The file is written beside its final name and moved there when complete,
// so a failed build never leaves a partial database.

#include <filesystem>
#include <vector>

#include "catalogue/records.h"

namespace noctavel::catalogue_build {

struct CatalogueRecords {
  std::vector<StarsRecord> stars;
  std::vector<StarNameRecord> starNames;
  std::vector<DeepRecord> objects;
  std::vector<DeepNameRecord> objectNames;
  std::vector<StarDesignationRecord> starDesignations;
};

void writeCatalogueDatabase(const std::filesystem::path& output, const CatalogueRecords& records);

}  // namespace noctavel::catalogue_build
