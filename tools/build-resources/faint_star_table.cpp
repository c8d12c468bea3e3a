#include "faint_star_table.h"

#include <cmath>

#include "source_table.h"

namespace noctavel::resources {

std::vector<FaintStar> readFaintStarTable(const std::filesystem::path& file) {
  using catalogue_build::SourceTable;
  const SourceTable table = SourceTable::read(file);
  const std::size_t sao = table.column("SAO"), ra = table.column("RA_hours"), dec = table.column("Dec_degrees");
  const std::size_t vmag = table.column("Vmag"), spectral = table.column("Sp");

  std::vector<FaintStar> stars;
  stars.reserve(table.rows().size());
  for (const catalogue_build::SourceRow& row : table.rows()) {
    FaintStar star;
    const double number = table.number(row, sao);
    if (number < 1 || number > 2147483647.0 || number != std::floor(number)) table.fail(row, "bad SAO number");
    star.sao = static_cast<std::int32_t>(number);
    star.ra = table.number(row, ra);
    star.dec = table.number(row, dec);
    if (!(star.ra >= 0 && star.ra <= 24)) table.fail(row, "right ascension outside 0 to 24 hours");
    if (!(star.dec >= -90 && star.dec <= 90)) table.fail(row, "declination outside -90 to 90 degrees");
    if (star.ra == 24) star.ra = 0;
    if (!row.cells[vmag].empty()) {
      star.magnitude = table.number(row, vmag);
      if (!(*star.magnitude > -2 && *star.magnitude < 30)) table.fail(row, "magnitude out of range");
    }
    star.spectral = row.cells[spectral];
    if (star.spectral.size() > 2) table.fail(row, "spectral class longer than two characters");
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace noctavel::resources
