/*
 * Reads position, magnitude and spectral class of each bright star and leaves out those whose
 * magnitude is unknown. Any bad cell that is read ends the whole read with an error naming its
 * line.
 */
#include "bright_star_table.h"

#include "source_table.h"

namespace noctavel::resources {

namespace {
// The class letter and subclass digit: the first two characters of the
// spectral type once its leading blanks are gone.
std::string spectralClass(const std::string& type) {
  // "  G2V" gives "G2", and a type of one letter gives just that letter. A blank type gives an
  // empty string.
  const auto first = type.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : type.substr(first, 2);
}
}  // namespace

std::vector<BrightStar> readBrightStarTable(const std::filesystem::path& file) {
  using catalogue_build::SourceTable;
  const SourceTable table = SourceTable::read(file);
  const std::size_t ra = table.column("RA"), dec = table.column("DEC");
  const std::size_t magnitude = table.column("VISMAG"), spectral = table.column("SPECTRALTYPE");
  std::vector<BrightStar> stars;
  for (const catalogue_build::SourceRow& row : table.rows()) {
    BrightStar star;
    star.ra = table.number(row, ra);
    star.dec = table.number(row, dec);
    // The negated form also refuses NaN. Both 0 and 24 hours pass and are kept as written.
    if (!(star.ra >= 0 && star.ra <= 24)) table.fail(row, "right ascension outside 0 to 24 hours");
    if (!(star.dec >= -90 && star.dec <= 90)) table.fail(row, "declination outside -90 to 90 degrees");
    const double tenths = table.number(row, magnitude);
    // Tested after the position, so a bad position is reported even for a star that would be left
    // out.
    if (tenths == 32767) continue;  // unknown
    star.magnitude = static_cast<float>(tenths / 10.0);
    star.spectral = spectralClass(row.cells[spectral]);
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace noctavel::resources
