#include "sky/delta_t.h"

#include <array>
#include <cmath>

namespace noctavel {

namespace {

// The observed values at the start of each year from 2005 on (IERS: TT - UT1
// = 32.184 s + (TAI - UTC) - (UT1 - UTC)), in seconds.
constexpr int kFirstObservedYear = 2005;
constexpr std::array<double, 21> kObserved = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32,
                                              66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                                              69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14};
constexpr double kLastObservedYear = kFirstObservedYear + static_cast<double>(kObserved.size()) - 1;

// Espenak and Meeus's polynomial expressions for delta T (NASA's Five
// Millennium Canon of Solar Eclipses, 2006), y the decimal year. They fit
// the observed values of the twentieth century to about a second.
double espenakMeeus(double y) {
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

}  // namespace

double deltaTSeconds(double julianDayUt) {
  const double year = 2000.0 + (julianDayUt - 2451544.5) / 365.2425;
  if (year < kFirstObservedYear) return espenakMeeus(year);
  if (year < kLastObservedYear) {
    // Between the observed values of the years either side.
    const double at = year - kFirstObservedYear;
    const int i = static_cast<int>(at);
    return kObserved[i] + (kObserved[i + 1] - kObserved[i]) * (at - i);
  }
  // Beyond the last observed value, its growth as the polynomials foresee
  // it, from that value.
  return kObserved.back() + espenakMeeus(year) - espenakMeeus(kLastObservedYear);
}

double terrestrialJulianDay(double julianDayUt) { return julianDayUt + deltaTSeconds(julianDayUt) / 86400.0; }

}  // namespace noctavel
