#include "colour_class.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace noctavel::extract {

namespace {
// (class number, B-V) of dwarfs: class number = 10 x letter position in
// OBAFGKM + subclass digit.
constexpr std::array<std::pair<double, double>, 13> kMainSequence{{
    {5, -0.33}, {10, -0.30}, {15, -0.17}, {20, 0.00}, {25, 0.15}, {30, 0.30}, {35, 0.44},
    {40, 0.58}, {45, 0.68}, {50, 0.81}, {55, 1.15}, {60, 1.40}, {65, 1.64},
}};
constexpr char kLetters[] = "OBAFGKM";
constexpr double kLatest = 69;  // M9
}  // namespace

std::string spectralClassFromColour(double bMinusV) {
  double number = kMainSequence.front().first;
  if (bMinusV >= kMainSequence.back().second) {
    // Redder than M5: go on along the last step.
    const auto& [n0, c0] = kMainSequence[kMainSequence.size() - 2];
    const auto& [n1, c1] = kMainSequence.back();
    number = std::min(kLatest, n1 + (bMinusV - c1) * (n1 - n0) / (c1 - c0));
  } else {
    for (std::size_t i = 1; i < kMainSequence.size(); ++i) {
      const auto& [n0, c0] = kMainSequence[i - 1];
      const auto& [n1, c1] = kMainSequence[i];
      if (bMinusV < c1) {
        number = bMinusV <= c0 ? n0 : n0 + (bMinusV - c0) * (n1 - n0) / (c1 - c0);
        break;
      }
    }
  }
  const int rounded = static_cast<int>(std::lround(number));
  return {kLetters[rounded / 10], static_cast<char>('0' + rounded % 10)};
}

}  // namespace noctavel::extract
