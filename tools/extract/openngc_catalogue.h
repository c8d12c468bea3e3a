#pragma once
// Reader of OpenNGC (Mattia Verga), the database files of its release:
// NGC.csv (the NGC and IC entries) and addendum.csv (well-known objects
// outside them: the Large Magellanic Cloud, M40, M45, Caldwell objects,
// asterisms). Semicolon-separated, fields in double quotes where they hold a
// semicolon, first line the column names. Each row gives a name
// ("NGC0224", "IC0011", "ESO056-115"), a type code ("G", "OCl", "Dup", ...),
// the J2000 position in sexagesimal hours and degrees, axes in arcminutes,
// B and V magnitudes, the Messier number, the NGC and IC numbers it is also
// (for a "Dup" entry: the entries it repeats), other identifiers and common
// names (comma-separated).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "d3_sources.h"

namespace noctavel::extract {

// The database's types as the deep-sky table groups them.
enum class OpenNgcType {
  Star,              // *
  OpenCluster,       // OCl
  GlobularCluster,   // GCl
  GaseousNebula,     // Neb, HII, EmN, RfN, Cl+N
  DarkNebula,        // DrkN
  PlanetaryNebula,   // PN
  SupernovaRemnant,  // SNR
  Galaxy,            // G, GPair, GTrpl
  Asterism,          // *Ass
  GalaxyCluster,     // GGroup
  MultipleStar,      // **
  Duplicate,         // Dup: another entry's object
  Unknown,           // Other, NonEx, Nova: nothing there, or unclassified
};

// The group of a type code of the database; Unknown for any other code.
OpenNgcType openNgcTypeOfCode(const std::string& code);

struct OpenNgcEntry {
  OpenNgcType type = OpenNgcType::Unknown;
  SkyPosition position;
  std::optional<double> vMagnitude;
  std::optional<double> bMagnitude;
  std::optional<double> majorAxis;  // arcminutes
  std::optional<double> minorAxis;
  std::string identifier;           // the database's name: "NGC1976", "IC0434", "M040", "Mel022"
  std::optional<int> messier;       // of the M column
  std::vector<std::string> alsoNgcIc;     // "IC 11" of NGC 281; of a duplicate, the entries it repeats
  std::vector<std::string> identifiers;   // other catalogues: "PGC 002557", "LBN 974", in file order
  std::vector<std::string> commonNames;   // in file order, trimmed
};

// Every row of one database file, in file order; throws std::runtime_error
// naming the file and line when the file cannot be read as such a database.
std::vector<OpenNgcEntry> readOpenNgc(const std::filesystem::path& file);
std::vector<OpenNgcEntry> parseOpenNgc(const std::string& text, const std::string& fileName);

// The designation of a database name: "NGC 869" of "NGC0869", "IC 434" of
// "IC0434", "NGC 6351 NED01" of "NGC6351 NED01", "ESO 56-115" of
// "ESO056-115", "Mel 22" of "Mel022", "M 40" of "M040", and "Cr 399" of
// Collinder's "Cl399"; other names unchanged.
std::string designationOfIdentifier(const std::string& identifier);

// Messier number of a designation "M 42" or "M42"; nullopt for any other.
std::optional<int> messierNumber(const std::string& designation);

// The PGC, UGC and UGCA identifiers among the others, without leading zeros
// ("PGC 2557" of "PGC 002557"); nullopt for the other catalogues'.
std::optional<std::string> galaxyDesignation(const std::string& identifier);

}  // namespace noctavel::extract
