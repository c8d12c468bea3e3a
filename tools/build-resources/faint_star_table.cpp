/*
 * Reads the faint-star table into memory, checking each cell before it is stored. Missing values
 * stay distinct from real ones: a catalogue number becomes 0, which no valid number can be, and a
 * magnitude stays unset. Any bad row ends the read with an error naming its line.
 */
#include "faint_star_table.h"

#include <cmath>

#include "gzip_text.h"
#include "source_table.h"

namespace noctavel::resources {

std::vector<FaintStar> readFaintStarTable(const std::filesystem::path& file) {
  using catalogue_build::SourceTable;
  const SourceTable table = SourceTable::parse(readTableText(file), file.filename().string());
  const std::size_t sao = table.column("SAO"), ra = table.column("RA_hours"), dec = table.column("Dec_degrees");
  const std::size_t vmag = table.column("Vmag"), spectral = table.column("Sp");
  const std::size_t hip = table.column("HIP"), hd = table.column("HD");
  // An empty cell is no number (0); else a whole number from 1 up.
  auto catalogueNumber = [&](const catalogue_build::SourceRow& row, std::size_t column, const char* what) {
    if (row.cells[column].empty()) return std::int32_t{0};
    const double number = table.number(row, column);
    // The upper limit is the largest 32-bit value, so the cast below cannot overflow. The
    // comparison with floor refuses 12.5, and NaN too, since that equals nothing.
    if (number < 1 || number > 2147483647.0 || number != std::floor(number)) table.fail(row, std::string("bad ") + what);
    return static_cast<std::int32_t>(number);
  };

  std::vector<FaintStar> stars;
  stars.reserve(table.rows().size());
  for (const catalogue_build::SourceRow& row : table.rows()) {
    FaintStar star;
    star.sao = catalogueNumber(row, sao, "SAO number");
    star.hip = catalogueNumber(row, hip, "HIP number");
    star.hd = catalogueNumber(row, hd, "HD number");
    star.ra = table.number(row, ra);
    star.dec = table.number(row, dec);
    if (!(star.ra >= 0 && star.ra <= 24)) table.fail(row, "right ascension outside 0 to 24 hours");
    if (!(star.dec >= -90 && star.dec <= 90)) table.fail(row, "declination outside -90 to 90 degrees");
    // 24 hours is the same direction as 0, so stored values run from 0 up to but not including 24.
    if (star.ra == 24) star.ra = 0;
    // An empty cell must not become 0, which is a valid magnitude.
    if (!row.cells[vmag].empty()) {
      star.magnitude = table.number(row, vmag);
      if (!(*star.magnitude > -2 && *star.magnitude < 30)) table.fail(row, "magnitude out of range");
    }
    star.spectral = row.cells[spectral];
    // The cell is kept as written, so a leading blank counts towards the two characters.
    if (star.spectral.size() > 2) table.fail(row, "spectral class longer than two characters");
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace noctavel::resources
