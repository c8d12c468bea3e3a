/*
 * Reads JSON files and converts their contents into typed records. The parse functions take a
 * document already loaded by readJson and walk either its "features" array or its key-to-object
 * pairs. Members fetched with at() must exist or the JSON library throws, while text members
 * fetched through stringMember become "" when absent. numberIn and textIn absorb the mix of
 * numbers and texts in the data, and positions pass through positionFromLonLat.
 */
#include "d3_sources.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace noctavel::extract {

namespace {

// A star without a readable magnitude gets this value itself, whereas knownMagnitude turns it, and
// anything above it, into an absent value for deep-sky entries.
constexpr double kUnknownMagnitude = 999;

std::optional<std::int32_t> numberAfterPrefix(std::string text) {
  // "HD 39801", with a thin space or a blank after the prefix.
  const std::size_t digit = text.find_first_of("0123456789");
  // Starting at the first digit makes the kind of blank after the prefix irrelevant. The digits
  // must run to the end of the text: "HD 39801" gives 39801, but "HD 39801A" gives nullopt, as
  // does a number too large for 32 bits.
  if (digit == std::string::npos) return std::nullopt;
  std::int32_t value = 0;
  const char* begin = text.data() + digit;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> knownMagnitude(const nlohmann::json& value) {
  const std::optional<double> magnitude = numberIn(value);
  if (!magnitude || *magnitude >= kUnknownMagnitude) return std::nullopt;
  return magnitude;
}

SkyPosition featurePosition(const nlohmann::json& feature) {
  const auto& coordinates = feature.at("geometry").at("coordinates");
  return positionFromLonLat(coordinates.at(0).get<double>(), coordinates.at(1).get<double>());
}

std::string stringMember(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? std::string{} : textIn(*found);
}

}  // namespace

SkyPosition positionFromLonLat(double longitude, double latitude) {
  // fmod keeps the sign of its first argument, so negative longitudes need the added turn: -90
  // becomes 270 and then 18 hours.
  double ra = std::fmod(longitude, 360.0);
  if (ra < 0) ra += 360.0;
  double hours = ra / 15.0;
  // A tiny negative longitude plus 360 can round to exactly 360, which would give 24 hours; this
  // brings it back to 0 and keeps the range half open.
  if (hours >= 24.0) hours -= 24.0;
  return {hours, latitude};
}

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  try {
    return nlohmann::json::parse(stream);
  } catch (const nlohmann::json::exception& error) {
    // The parser's message does not know the file, so its name is put in front.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

std::optional<double> numberIn(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.empty()) return std::nullopt;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end check is what rejects texts
  // such as "4.5 mag".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string textIn(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  // dump() keeps the short form of a fraction, "5.5", where std::to_string would give "5.500000".
  if (value.is_number()) return value.dump();
  return {};
}

std::map<std::int32_t, HipparcosStar> parseHipparcosStars(const nlohmann::json& featureCollection) {
  std::map<std::int32_t, HipparcosStar> stars;
  for (const auto& feature : featureCollection.at("features")) {
    HipparcosStar star;
    star.hip = feature.at("id").get<std::int32_t>();
    // A missing "mag" member throws, but one that is present and holds no number falls back to the
    // unknown value.
    star.magnitude = numberIn(feature.at("properties").at("mag")).value_or(kUnknownMagnitude);
    star.position = featurePosition(feature);
    // emplace leaves an existing entry alone, so the first feature with a given number wins.
    stars.emplace(star.hip, star);
  }
  return stars;
}

std::map<std::int32_t, StarNameEntry> parseStarNames(const nlohmann::json& byHip) {
  std::map<std::int32_t, StarNameEntry> names;
  for (const auto& [key, value] : byHip.items()) {
    StarNameEntry entry;
    entry.name = stringMember(value, "name");
    entry.bayer = stringMember(value, "bayer");
    entry.flamsteed = stringMember(value, "flam");
    entry.constellation = stringMember(value, "c");
    entry.hd = numberAfterPrefix(stringMember(value, "hd"));
    // The key is the star's number as text; stoi throws on a key that does not start with a
    // number.
    names.emplace(std::stoi(key), std::move(entry));
  }
  return names;
}

std::vector<ConstellationName> parseConstellationNames(const nlohmann::json& featureCollection) {
  std::vector<ConstellationName> names;
  int serpensParts = 0;
  for (const auto& feature : featureCollection.at("features")) {
    ConstellationName entry;
    entry.abbreviation = textIn(feature.at("id"));
    entry.label = entry.abbreviation;
    // The number follows the order of the features, so the first "Ser" entry becomes "Ser1" and
    // the next "Ser2". Reordering the input would swap the two labels.
    if (entry.abbreviation == "Ser") entry.label = "Ser" + std::to_string(++serpensParts);
    const auto& properties = feature.at("properties");
    entry.name = stringMember(properties, "name");
    entry.genitive = stringMember(properties, "gen");
    names.push_back(std::move(entry));
  }
  return names;
}

std::vector<DeepSkyEntry> parseDeepSkyObjects(const nlohmann::json& featureCollection) {
  std::vector<DeepSkyEntry> objects;
  for (const auto& feature : featureCollection.at("features")) {
    const auto& properties = feature.at("properties");
    DeepSkyEntry entry;
    entry.id = textIn(feature.at("id"));
    entry.desig = stringMember(properties, "desig");
    entry.type = stringMember(properties, "type");
    entry.morph = stringMember(properties, "morph");
    entry.magnitude = knownMagnitude(properties.at("mag"));
    entry.dimensions = stringMember(properties, "dim");
    entry.position = featurePosition(feature);
    objects.push_back(std::move(entry));
  }
  return objects;
}

std::map<std::string, std::string> parseDeepSkyNames(const nlohmann::json& byDesignation) {
  std::map<std::string, std::string> names;
  for (const auto& [key, value] : byDesignation.items()) {
    const std::string name = stringMember(value, "name");
    // Objects without a name are left out, so a successful lookup in this map yields a text that
    // is not empty.
    if (!name.empty()) names.emplace(key, name);
  }
  return names;
}

}  // namespace noctavel::extract
