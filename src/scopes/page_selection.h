#pragma once
// What the information box shows: the kind of page identified last, whether
// it was just put there, and the lines of the star identified last, kept so
// the telescope panel can print them again when it repaints the box.

#include <cstdint>
#include <optional>
#include <string>

namespace noctavel {

// The information lines of one bright star.
struct SelectedStarLines {
  std::string nameLine, designationLine, positionLine, magnitudeLine, spectralLine, companionLine;
  std::string skyLine;                // altitude, azimuth, rising and setting at the set time
  float parallax = 0;                 // arc seconds
  std::int32_t companionSeparation = 0;  // 0: no binary line
};

struct PageSelection {
  std::int16_t kind = 0;           // 0 nothing, 1 deep-sky object, 2 star, 3 Sun, Moon or planet
  std::int16_t pageJustShown = 0;  // 1 while the page put up by this input stands
  SelectedStarLines star;
};

// "Distance= N parsecs" for a parallax in arc seconds, in tenths of a parsec
// below 20 parsecs; none unless the parallax is greater than 0.
std::optional<std::string> distanceLine(float parallax);

}  // namespace noctavel
