/*
 * Makes test stars from one seeded generator; every draw advances it, so reordering the draws
 * changes the whole catalogue for a given seed.
 */
#include "synthetic_stars.h"

#include <cmath>
#include <numbers>
#include <random>

namespace noctavel::resources {

std::vector<SaoStarRecord> syntheticStars(std::size_t count, std::uint32_t seed) {
  static constexpr char kClasses[] = "OBAFGKM";
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<SaoStarRecord> stars;
  stars.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    SaoStarRecord star;
    star.saoNumber = static_cast<std::int32_t>(i + 1);
    star.raCode = raCodeFor(24.0 * unit(random));
    // The arcsine spreads stars evenly over the sphere instead of crowding the poles: a draw of
    // 0.75 gives 30 degrees.
    star.decCode = decCodeFor(std::asin(2.0 * unit(random) - 1.0) * 180.0 / std::numbers::pi);
    // Star counts grow about threefold per magnitude: most stars are faint.
    const double magnitude = 2.0 + std::log(1.0 + unit(random) * (std::exp(1.1 * 9.0) - 1.0)) / 1.1;
    // Magnitudes run from 2 to 11, so codes span 200 to 1100 and never hit 0, the unknown mark.
    star.magnitudeCode = static_cast<std::int16_t>(std::lround(magnitude * 100.0));
    star.spectralCode = {kClasses[random() % 7], static_cast<char>('0' + random() % 10), ' '};
    stars.push_back(star);
  }
  return stars;
}

}  // namespace noctavel::resources
