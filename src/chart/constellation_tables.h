#pragma once
// The two constellation name tables: abbreviations with full names
// ("constell.dat") and designation suffixes with their long forms
// ("showcon.dat"), 89 entries each, loaded once at start-up.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/working_directory.h"

namespace noctavel {

inline constexpr int kConstellationEntries = 89;

struct ConstellationEntry {
  std::string abbreviation;
  std::string fullName;
};
struct ShowconEntry {
  std::string suffix;
  std::string expansion;
};

using ConstellationTable = std::array<ConstellationEntry, kConstellationEntries>;
using ShowconTable = std::array<ShowconEntry, kConstellationEntries>;

// Reads "showcon.dat", then "constell.dat". A file that ends early raises the
// read-past-end error; the entries read until then are kept.
void loadConstellationTables(const WorkingDirectory& directory, ConstellationTable& constellations,
                             ShowconTable& showcon);
// The two halves: "showcon.dat" alone, "constell.dat" alone.
void loadShowconTable(const WorkingDirectory& directory, ShowconTable& showcon);
void loadConstellationTable(const WorkingDirectory& directory, ConstellationTable& constellations);

// Full name of an abbreviation (exact, case-sensitive), first entry first.
std::optional<std::string> constellationFullName(const ConstellationTable& table, std::string_view abbreviation);
// The abbreviation of the constellation a typed text names, letter case and
// surrounding blanks ignored: the first entry whose abbreviation, full name or
// genitive (from the designation table) is the text; else the first whose
// full name or genitive begins with it; else the first whose full name
// contains it (an empty text names the first entry).
std::optional<std::string> constellationAbbreviationFor(const ConstellationTable& table, const ShowconTable& showcon,
                                                        std::string_view text);
// The designation without trailing blanks, its last three characters replaced
// by the long form of the first suffix they equal (letter case ignored), a
// blank put before it where the letter runs up to it ("Alp1 Centauri").
std::string expandStarDesignation(const ShowconTable& table, std::string_view designation);

}  // namespace noctavel
