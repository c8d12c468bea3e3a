// Fuzz target: showcon.dat and constell.dat (the input up to its first NUL
// byte is the one, the rest the other) and the look-ups on the tables.
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/constellation_tables.h"
#include "common/errors.h"
#include "fuzz_files.h"
#include "search/body_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\0'), input.size());
  const std::string_view showconText = input.substr(0, split);
  const std::string_view constellText = input.substr(std::min(split + 1, input.size()));
  fuzz::writeFile("showcon.dat", {data, showconText.size()});
  fuzz::writeFile("constell.dat", {reinterpret_cast<const std::uint8_t*>(constellText.data()), constellText.size()});
  ConstellationTable constellations{};
  ShowconTable showcon{};
  try {
    loadConstellationTables(WorkingDirectory(fuzz::folder()), constellations, showcon);
  } catch (const RuntimeError&) {
    // The entries read until the error stay: the look-ups run on them.
  }
  // Look-ups with texts of the input and of the tables themselves.
  const std::string_view probe = constellText.substr(0, std::min<std::size_t>(constellText.size(), 48));
  constellationFullName(constellations, probe);
  constellationAbbreviationFor(constellations, showcon, probe);
  expandStarDesignation(showcon, probe);
  for (const ConstellationEntry& entry : constellations) {
    constellationAbbreviationFor(constellations, showcon, entry.fullName);
    expandStarDesignation(showcon, "Alp " + entry.abbreviation);
  }
  constellationOfPosition(constellations, {5.9, 7.4});
  return 0;
}
