#include "bright_star_table.h"

#include "tsv_table.h"

namespace noctavel::resources {

namespace {
// The class letter and subclass digit: the first two characters of the
// spectral type once its leading blanks are gone.
std::string spectralClass(const std::string& type) {
  const auto first = type.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : type.substr(first, 2);
}
}  // namespace

std::vector<BrightStar> readBrightStarTable(const std::filesystem::path& file) {
  const TsvTable table = TsvTable::read(file);
  const std::size_t ra = table.column({"RA_hours", "RA", "RAh"});
  const std::size_t dec = table.column({"Dec_degrees", "Dec", "DEdeg", "Dec_deg"});
  const std::size_t spectral = table.column({"SpectralType", "Spectral", "Sp", "SpType"});
  // The magnitude comes in tenths (as the catalogue stores it) or in magnitudes.
  const auto tenths = table.findColumn({"V_tenths", "Vmag_tenths", "VISMAG", "Mag_tenths"});
  const std::size_t magnitude = tenths ? *tenths : table.column({"V", "Vmag", "mag"});

  std::vector<BrightStar> stars;
  for (std::size_t row = 0; row < table.rows().size(); ++row) {
    if (table.empty(row, magnitude)) continue;
    BrightStar star;
    star.ra = table.number(row, ra);
    star.dec = table.number(row, dec);
    if (!(star.ra >= 0 && star.ra <= 24)) table.fail(row, "right ascension outside 0 to 24 hours");
    if (!(star.dec >= -90 && star.dec <= 90)) table.fail(row, "declination outside -90 to 90 degrees");
    const double value = table.number(row, magnitude);
    if (tenths && value == 32767) continue;  // unknown
    star.magnitude = static_cast<float>(tenths ? value / 10.0 : value);
    star.spectral = spectralClass(table.rows()[row][spectral]);
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace noctavel::resources
