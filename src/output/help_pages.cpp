#include "output/help_pages.h"

#include <algorithm>
#include <limits>

#include "output/help_text.h"

namespace noctavel {

namespace {

constexpr int kUnbounded = std::numeric_limits<int>::min();

struct HelpRegion {
  int xMin, xMax, yMin, yMax;  // inclusive
  int firstLine;
};

// Tested in this order; a later match replaces an earlier one.
constexpr HelpRegion kHelpRegions[] = {
    {391, 589, kUnbounded, 199, 250},  // finder view
    {391, 589, 200, 399, 263},         // main-telescope view
    {kUnbounded, 349, kUnbounded, 339, 1},  // main chart
    {6, 409, 361, 454, 39},            // information box
    {kUnbounded, 554, 456, 479, 96},   // legend bar
    {416, 480, 416, 434, 108},         // "Scopes" button
    {416, 480, 436, 449, 148},         // "Plot" button
    {483, 539, 416, 434, 158},         // "Search" button
    {483, 539, 436, 449, 229},         // "Sky" button
    {556, 629, 461, 479, 245},         // "REPLOT"
    {586, 639, kUnbounded, 39, 284},   // finder value box
    {586, 639, 191, 229, 291},         // main-telescope value box
    {591, 639, 311, 399, 298},         // star-size legend
};

constexpr int kFirstPage = 1;
constexpr int kLastPage = HelpText::kMaxLines + 1;

int pageStep(std::string_view key) {
  if (key.size() != 2 || key[0] != '\0') return 10;
  switch (static_cast<unsigned char>(key[1])) {
    case 72: return -1;  // Up
    case 80: return 1;   // Down
    case 73: return -9;  // PgUp
    case 81: return 9;   // PgDn
    default: return 10;
  }
}

}  // namespace

int helpStartLine(int x, int y, int lineCount) {
  int start = lineCount + 1;
  for (const HelpRegion& r : kHelpRegions) {
    if (x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax) start = r.firstLine;
  }
  return start;
}

std::optional<int> nextHelpPageStart(int start, std::string_view key) {
  constexpr char kF7[] = {'\0', 65};
  if (key == std::string_view(kF7, 2)) return std::nullopt;
  return std::clamp(start + pageStep(key), kFirstPage, kLastPage);
}

}  // namespace noctavel
