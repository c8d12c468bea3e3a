#pragma once
// Reader of OpenNGC as the Debian package kstars-data ships it
// (usr/share/kstars/OpenNGC.kscat): an SQLite file whose table `cat` holds
// one row per NGC or IC entry (and the addendum's M40 and M45) with its type
// code, J2000 position in degrees, one magnitude, axes in arcminutes, the
// shown name ("M 42" for Messier objects), the catalogue identifier
// ("NGC1976") and a comma-separated list of common names and other
// designations ("Great Orion Nebula, Orion Nebula, NGC 1976").

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "d3_sources.h"

namespace noctavel::extract {

// Type codes of the file.
enum class OpenNgcType : int {
  Star = 0,
  OpenCluster = 3,
  GlobularCluster = 4,
  GaseousNebula = 5,
  PlanetaryNebula = 6,
  SupernovaRemnant = 7,
  Galaxy = 8,
  Asterism = 13,
  GalaxyCluster = 14,
  MultipleStar = 17,
  Unknown = 255,  // duplicates, non-existent and unclassified entries
};

struct OpenNgcEntry {
  int type = 0;
  SkyPosition position;
  std::optional<double> magnitude;
  std::optional<double> majorAxis;  // arcminutes
  std::optional<double> minorAxis;
  std::string name;                 // "M 42", "NGC 1976", "IC 434"
  std::string identifier;           // "NGC1976", "IC0434", "M 40"
  std::vector<std::string> longNames;  // in file order, trimmed
};

// Every row, ordered by identifier; throws std::runtime_error when the file
// cannot be read as such a catalogue.
std::vector<OpenNgcEntry> readOpenNgc(const std::filesystem::path& file);

// "NGC 1976" of "NGC1976", "IC 434" of "IC0434", "NGC 6351 NED01" of
// "NGC6351 NED01"; other identifiers unchanged.
std::string designationOfIdentifier(const std::string& identifier);

// Messier number of a designation "M 42" or "M42"; nullopt for any other.
std::optional<int> messierNumber(const std::string& designation);

// True for the catalogue designations among the long names (NGC, IC, M,
// PGC, UGC numbers), as opposed to common names.
bool isDesignation(const std::string& name);

}  // namespace noctavel::extract
