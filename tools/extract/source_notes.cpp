#include "source_notes.h"

namespace noctavel::extract {

std::vector<std::string> tableHeader(const std::string& title, const std::vector<std::string>& sources,
                                     std::size_t rows, const std::string& order) {
  std::vector<std::string> header{"Noctavel catalogue source table: " + title,
                                  "Written by tools/extract; do not edit by hand (see data/sources/README.md)."};
  for (const std::string& source : sources) header.push_back("Source: " + source);
  header.push_back("Licence: the licences of the sources above; attributions in data/sources/NOTICE.");
  header.push_back("Rows: " + std::to_string(rows) + ", ordered by " + order + ".");
  return header;
}

}  // namespace noctavel::extract
