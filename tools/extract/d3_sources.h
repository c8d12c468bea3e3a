#pragma once
// Readers of the data files of the npm package d3-celestial (folder data/):
// the Hipparcos stars, star names, deep-sky objects with their names, and the
// constellation names. Positions there are GeoJSON
// longitude (-180 to 180, right ascension in degrees) and latitude.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace noctavel::extract {

struct SkyPosition {
  double raHours = 0;     // 0 up to 24
  double decDegrees = 0;
};

// [longitude, latitude] in degrees to hours and degrees.
SkyPosition positionFromLonLat(double longitude, double latitude);

nlohmann::json readJson(const std::filesystem::path& file);

struct HipparcosStar {
  std::int32_t hip = 0;
  double magnitude = 0;
  SkyPosition position;
};
std::map<std::int32_t, HipparcosStar> parseHipparcosStars(const nlohmann::json& featureCollection);

struct StarNameEntry {
  std::string name;            // proper name, "" if none
  std::string bayer;           // Greek or Latin letter with an optional digit
  std::string flamsteed;       // number as text
  std::string constellation;   // abbreviation, "" if none
  std::optional<std::int32_t> hd;
};
std::map<std::int32_t, StarNameEntry> parseStarNames(const nlohmann::json& byHip);

// One constellation of constellations.json. Serpens comes as two entries
// (Caput, Cauda) with the same abbreviation; `label` tells them apart
// ("Ser1", "Ser2") and equals `abbreviation` for every other one.
struct ConstellationName {
  std::string label;
  std::string abbreviation;
  std::string name;
  std::string genitive;
};
std::vector<ConstellationName> parseConstellationNames(const nlohmann::json& featureCollection);

struct DeepSkyEntry {
  std::string id;        // catalogue designation, "NGC 224"
  std::string desig;     // designation the package shows, "M 31"
  std::string type;      // gg g s s0 sd i e oc gc dn bn sfr rn en pn snr
  std::string morph;
  std::optional<double> magnitude;  // absent when unknown (999)
  std::string dimensions;           // arcminutes, "189.1x61.7"
  SkyPosition position;
};
std::vector<DeepSkyEntry> parseDeepSkyObjects(const nlohmann::json& featureCollection);

// English common names by designation.
std::map<std::string, std::string> parseDeepSkyNames(const nlohmann::json& byDesignation);


// A JSON number, or a text holding one; nullopt for "" and other texts.
std::optional<double> numberIn(const nlohmann::json& value);
// A JSON text, or a number written as text; "" for anything else.
std::string textIn(const nlohmann::json& value);

}  // namespace noctavel::extract
