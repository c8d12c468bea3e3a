#pragma once
// Where the observer stands: geographic latitude, longitude (east positive)
// and height above sea level.

#include <optional>
#include <string>
#include <string_view>

namespace noctavel {

struct ObservingSite {
  double latitude = 51.4779;   // degrees, north positive (Greenwich)
  double longitude = -0.0015;  // degrees, east positive
  double elevation = 46;       // metres above sea level
};

// A whole decimal number, blanks around it and a leading "+" allowed, and
// nothing else; nullopt for anything else or a value that is not finite.
std::optional<double> decimalNumber(std::string_view text);

// Why a site cannot be used ("" when it can): latitude beyond +-90,
// longitude beyond +-180, an elevation no observer stands at.
std::string siteProblem(const ObservingSite& site);

// Reads "LAT,LON[,ELEV]"; on failure returns nullopt and sets `problem`.
std::optional<ObservingSite> parseSite(std::string_view text, std::string& problem);

}  // namespace noctavel
