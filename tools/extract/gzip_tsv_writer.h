#pragma once
// A source table too large to commit as text, gzip-compressed: the same text
// as writeTsv, in a gzip stream with no file name and no time stamp, so that
// the same table always gives the same bytes.

#include <filesystem>

#include "tsv_writer.h"

namespace noctavel::extract {

void writeGzipTsv(const std::filesystem::path& file, const TsvTable& table);

}  // namespace noctavel::extract
