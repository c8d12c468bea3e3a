#include "symbol_pictures.h"

#include <array>
#include <string_view>

#include "chart/symbol_images.h"

namespace noctavel::resources {

namespace {
using Pattern = std::array<std::string_view, kSymbolSize>;

// Symbol colours, chosen to stand out on the black telescope views. Index 10
// is avoided: the chart screen shows it in the same light blue as index 9.
constexpr int kGalaxyColour = 12;         // light red
constexpr int kClusterColour = 14;        // yellow
constexpr int kPlanetaryColour = 11;      // light cyan
constexpr int kDarkNebulaColour = 7;      // light grey
constexpr int kBrightNebulaColour = 2;    // green

// An ellipse: a galaxy seen at an angle.
constexpr Pattern kGalaxy = {
    ".........",
    ".........",
    "..#####..",
    ".#.....#.",
    "#.......#",
    ".#.....#.",
    "..#####..",
    ".........",
    ".........",
};

// A dotted circle: a loose group of stars.
constexpr Pattern kOpenCluster = {
    "...#.#...",
    ".#.....#.",
    ".........",
    "#.......#",
    ".........",
    "#.......#",
    ".........",
    ".#.....#.",
    "...#.#...",
};

// A circle with a cross.
constexpr Pattern kGlobularCluster = {
    "...###...",
    ".##.#.##.",
    ".#..#..#.",
    "#...#...#",
    "#########",
    "#...#...#",
    ".#..#..#.",
    ".##.#.##.",
    "...###...",
};

// A small ring with four rays.
constexpr Pattern kPlanetaryNebula = {
    "....#....",
    "....#....",
    "...###...",
    "..#...#..",
    "###...###",
    "..#...#..",
    "...###...",
    "....#....",
    "....#....",
};

// A dashed square outline.
constexpr Pattern kDarkNebula = {
    "##.###.##",
    "#.......#",
    ".........",
    "#.......#",
    "#.......#",
    "#.......#",
    ".........",
    "#.......#",
    "##.###.##",
};

// A square outline.
constexpr Pattern kBrightNebula = {
    "#########",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#########",
};

ImageBlock paint(const Pattern& pattern, int colour) {
  ImageBlock block;
  block.width = kSymbolSize;
  block.height = kSymbolSize;
  block.pixels.assign(kSymbolSize * kSymbolSize, 0);
  for (int y = 0; y < kSymbolSize; ++y) {
    for (int x = 0; x < kSymbolSize; ++x) {
      if (pattern[y][x] == '#') block.pixels[y * kSymbolSize + x] = static_cast<std::uint8_t>(colour);
    }
  }
  return block;
}
}  // namespace

std::vector<SymbolPicture> deepSkySymbols() {
  return {
      {"galaxy.grp", paint(kGalaxy, kGalaxyColour)},
      {"openclus.grp", paint(kOpenCluster, kClusterColour)},
      {"globular.grp", paint(kGlobularCluster, kClusterColour)},
      {"planetar.grp", paint(kPlanetaryNebula, kPlanetaryColour)},
      {"dknebula.grp", paint(kDarkNebula, kDarkNebulaColour)},
      {"brnebula.grp", paint(kBrightNebula, kBrightNebulaColour)},
  };
}

}  // namespace noctavel::resources
