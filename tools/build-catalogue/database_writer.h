#pragma once
// Writes "stardata.dbf": the three tables in the layout of
// catalogue/table_schema.h, rows in source order, then every named index.
// The file is written beside its final name and moved there when complete,
// so a failed build never leaves a partial database.

#include <filesystem>
#include <vector>

#include "catalogue/records.h"

namespace noctavel::catalogue_build {

void writeCatalogueDatabase(const std::filesystem::path& output, const std::vector<StarsRecord>& stars,
                            const std::vector<StarNameRecord>& names, const std::vector<DeepRecord>& objects);

}  // namespace noctavel::catalogue_build
