#pragma once
// The rows of the three source tables as catalogue records, each with the
// place it came from for error messages. A cell that does not suit its column
// (not a number, out of the column's range, too long, a character outside
// code page 437) is a SourceError naming the row.

#include <string>
#include <vector>

#include "catalogue/records.h"
#include "source_table.h"

namespace noctavel::catalogue_build {

template <typename Record>
struct SourcedRecord {
  Record record;
  std::string where;  // "deep_sky.tsv line 12 (NGC 224)"
};

// Stars: HDNUM CONSTELLATION RA DEC VISMAG DIS SPECTRALTYPE DELTAMAG SEPCOMP;
// the spectral type is stored behind two blanks, COMMENT stays blank; a blank
// DELTAMAG is kUnknownDeltaMag, a blank SEPCOMP 0 (no binary line).
std::vector<SourcedRecord<StarsRecord>> starsRecords(const SourceTable& table);
// StarName: HDCAT NAME.
std::vector<SourcedRecord<StarNameRecord>> starNameRecords(const SourceTable& table);
// Deep: OBJECT AKA TYPE CONST RA DEC MAG SIZE CLASS DESCR.
std::vector<SourcedRecord<DeepRecord>> deepRecords(const SourceTable& table);

// UTF-8 text as code page 437 bytes; a character the code page lacks is an
// error, reported with `where`.
std::string cp437Text(const std::string& utf8, const std::string& where);

}  // namespace noctavel::catalogue_build
