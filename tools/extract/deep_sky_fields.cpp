/*
 * Builds single column values of a deep-sky record from a type code, a morphology text, dimensions
 * and a magnitude. The functions keep no state between calls and can be used in any order. Type,
 * kind in words and class all branch on the code first and look at the morphology where the code
 * is too coarse, sharing isGalaxy, isTrumplerClass and parsedNumber for that. Input that cannot be
 * read yields a fallback such as "-", "OTHER" or the unknown magnitude instead of an exception.
 */
#include "deep_sky_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <regex>
#include <vector>

#include "number_format.h"
#include "text_cleanup.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kSizeWidth = 11;
constexpr std::size_t kClassWidth = 10;
constexpr std::int64_t kUnknownMagnitude = 32767;

bool isGalaxy(std::string_view code) {
  return code == "g" || code == "s" || code == "s0" || code == "sd" || code == "i" || code == "e";
}

// Trumpler class of an open cluster: "II3m", "I3rn".
bool isTrumplerClass(std::string_view morph) {
  // The whole text must match, but the final .* admits remarks after the class. The word boundary
  // before it stops a longer word from passing, so "II3m" and "II3m n" match and "II3mx" does not.
  static const std::regex pattern(R"(^(IV|I{1,3})[123][prm]n?\b.*)");
  return std::regex_match(std::string(morph), pattern);
}

std::optional<double> parsedNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The entire text must be a number, which is how callers tell a numeric galaxy stage from a
  // written type such as "Sb".
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string withoutTrailingZero(std::string text) {
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string angleText(double arcminutes, bool wholeArcminutes) {
  // From one arcminute up the text is in arcminutes, with one decimal below 100 unless whole ones
  // are asked for: 61.7 gives 61.7' and 189.1 gives 189'. Smaller sizes turn into arcseconds, so
  // 0.5 gives 30", and there wholeArcminutes has no effect.
  if (arcminutes >= 1.0) {
    const bool whole = wholeArcminutes || arcminutes >= 100.0;
    return withoutTrailingZero(fixed(arcminutes, whole ? 0 : 1)) + "'";
  }
  const double arcseconds = arcminutes * 60.0;
  return withoutTrailingZero(fixed(arcseconds, arcseconds >= 10.0 ? 0 : 1)) + "\"";
}

std::string compactMorphology(std::string morph) {
  std::string out;
  for (std::size_t i = 0; i < morph.size(); ++i) {
    // Blanks after a comma are dropped and semicolons become blanks, which can leave two blanks
    // side by side. The second loop merges those: "SB; Sy 2" first becomes "SB  Sy 2" and then "SB
    // Sy 2".
    if (morph[i] == ' ' && i > 0 && morph[i - 1] == ',') continue;
    out += morph[i] == ';' ? ' ' : morph[i];
  }
  std::string single;
  for (char c : out) {
    if (c == ' ' && !single.empty() && single.back() == ' ') continue;
    single += c;
  }
  return single;
}

}  // namespace

std::string objectType(std::string_view code, std::string_view morph) {
  if (isGalaxy(code)) return "GALAXY";
  if (code == "gg") return "GALAXY CLUSTER";
  if (code == "oc") return morph == "*Cloud" ? "STAR CLOUD" : "OPEN CLUSTER";
  if (code == "gc") return "GLOBULAR CLUSTER";
  if (code == "pn") return "PLANETARY NEBULA";
  if (code == "dn") return "DARK NEBULA";
  if (code == "bn" || code == "en" || code == "rn") return "BRIGHT NEBULA";
  // A star-forming region whose morphology is a Trumpler class is listed as a cluster; any other
  // one counts as a nebula.
  if (code == "sfr") return isTrumplerClass(morph) ? "OPEN CLUSTER" : "BRIGHT NEBULA";
  if (code == "snr") return "SUPERNOVA REMNANT";
  if (code == "pos") return "DOUBLE STAR";
  return "OTHER";
}

// The kind of galaxy its morphology names (Hubble type or numeric stage).
std::optional<std::string> galaxyKindOfMorphology(std::string_view morph) {
  if (const std::optional<double> stage = parsedNumber(morph)) {
    // The limits lie halfway between whole stages: -5 and -4 are elliptical, -3 to -1 lenticular,
    // 0 to 9 spiral and 10 irregular.
    if (*stage < -3.5) return "elliptical galaxy";
    if (*stage < -0.5) return "lenticular galaxy";
    if (*stage < 9.5) return "spiral galaxy";
    return "irregular galaxy";
  }
  if (morph.starts_with("dSph")) return "dwarf spheroidal galaxy";
  if (morph.starts_with("dE")) return "dwarf elliptical galaxy";
  if (morph.starts_with("dI")) return "dwarf irregular galaxy";
  // The longer prefixes have to be tested before the single letters below, or "E/S0" would end as
  // elliptical and "SB0" as spiral.
  if (morph.starts_with("E/S0") || morph.starts_with("E-S0")) return "elliptical or lenticular galaxy";
  static const std::regex lenticular(R"(^S(A|B|AB)?0.*)");
  if (std::regex_match(std::string(morph), lenticular)) return "lenticular galaxy";
  if (morph.starts_with("E")) return "elliptical galaxy";
  if (morph.starts_with("S")) return "spiral galaxy";
  if (morph.starts_with("I")) return "irregular galaxy";
  return std::nullopt;
}

std::string kindInWords(std::string_view code, std::string_view morph) {
  if (isGalaxy(code)) {
    // A morphology that names no kind falls through to the type code, so this must come before the
    // code tests.
    if (auto kind = galaxyKindOfMorphology(morph)) return *kind;
  }
  if (code == "s") return "spiral galaxy";
  if (code == "s0") return "lenticular galaxy";
  if (code == "e") return "elliptical galaxy";
  if (code == "i") return "irregular galaxy";
  if (code == "sd") return "dwarf spheroidal galaxy";
  if (code == "g") return "galaxy";
  if (code == "gg") return "galaxy cluster";
  if (code == "oc") {
    if (morph == "*Cloud") return "star cloud";
    return isTrumplerClass(morph) && morph.find('n') != std::string_view::npos ? "open cluster with nebulosity"
                                                                                : "open cluster";
  }
  if (code == "gc") return "globular cluster";
  if (code == "pn") return "planetary nebula";
  if (code == "dn") return "dark nebula";
  if (code == "snr") return "supernova remnant";
  if (code == "pos") return "double star";
  // From here the morphology outranks the code, since "bn" alone says little. The combined
  // prefixes come before plain "EN", which would match them too.
  if (morph.starts_with("EN+RN")) return "emission and reflection nebula";
  if (morph.starts_with("EN+OCL")) return "emission nebula with open cluster";
  if (morph.starts_with("EN")) return "emission nebula";
  if (morph.starts_with("RN")) return "reflection nebula";
  if (code == "en") return "emission nebula";
  if (code == "rn") return "reflection nebula";
  if (code == "sfr") return isTrumplerClass(morph) ? "open cluster with nebulosity" : "star-forming region";
  return "bright nebula";
}

std::string sizeText(std::string_view dimensions) {
  std::vector<double> axes;
  std::size_t start = 0;
  // The bound includes the end of the text so that an empty input, or the empty part after a
  // trailing 'x', is still parsed, fails and gives "-".
  while (start <= dimensions.size()) {
    const std::size_t cross = dimensions.find('x', start);
    const std::string_view part =
        dimensions.substr(start, cross == std::string_view::npos ? std::string_view::npos : cross - start);
    const std::optional<double> value = parsedNumber(part);
    // Written as a negation so that a NaN, which compares false with everything, is rejected along
    // with zero and negative sizes.
    if (!value || !(*value > 0)) return "-";
    axes.push_back(*value);
    if (cross == std::string_view::npos) break;
    start = cross + 1;
  }
  if (axes.empty() || axes.size() > 2) return "-";
  // The first pass keeps decimals: "189.1x61.7" gives 189'x61.7', 10 characters, which fits. Only
  // a longer text gets the second pass with whole arcminutes, and if that fails too the first axis
  // stands alone.
  for (bool whole : {false, true}) {
    std::string text = angleText(axes[0], whole);
    if (axes.size() == 2) text += "x" + angleText(axes[1], whole);
    if (text.size() <= kSizeWidth) return text;
  }
  return angleText(axes[0], true);
}

std::string hubbleTypeOfStage(double stage) {
  static constexpr std::array<const char*, 16> kTypes{"E", "E", "S0", "S0", "S0", "S0/a", "Sa", "Sab",
                                                      "Sb", "Sbc", "Sc", "Scd", "Sd", "Sdm", "Sm", "Im"};
  // Adding 5 maps stage -5 to index 0, so stage 3 reads entry 8, "Sb", and stage 10 the last one,
  // "Im". The clamp keeps stages outside that range within the table.
  const auto index = std::clamp<std::int64_t>(roundToInteger(stage) + 5, 0, kTypes.size() - 1);
  return kTypes[static_cast<std::size_t>(index)];
}

std::string classText(std::string_view code, std::string_view morph, std::string_view catalogue,
                      std::optional<double> opacity) {
  std::string text;
  if (code == "dn") {
    // Only a whole class from 1 to 6 of an LDN object is shown; any other dark nebula ends with
    // "-", and its morphology is not used.
    if (catalogue == "LDN" && opacity && *opacity >= 1 && *opacity <= 6 && *opacity == std::floor(*opacity)) {
      text = "Opacity " + std::to_string(static_cast<int>(*opacity));
    }
  } else if (isGalaxy(code) && parsedNumber(morph)) {
    text = hubbleTypeOfStage(*parsedNumber(morph));
  } else {
    text = compactMorphology(std::string(morph));
  }
  text = cutToWidth(dashesReplaced(text, '/'), kClassWidth);
  return text.empty() ? "-" : text;
}

std::int64_t magnitudeTenths(std::string_view code, std::optional<double> magnitude) {
  if (code == "dn" || !magnitude) return kUnknownMagnitude;
  // The upper limit is one below the unknown marker, so no real magnitude can be mistaken for it.
  // A magnitude of 9.84 is stored as 98.
  return std::clamp<std::int64_t>(roundToInteger(*magnitude * 10), -32768, kUnknownMagnitude - 1);
}

}  // namespace noctavel::extract
