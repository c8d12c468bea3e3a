/*
 * Converts between J2000 places and the horizon frame of a site. On the way out a place is first
 * precessed to the equinox of the date, because sidereal time counts from that equinox; its hour
 * angle and the site's latitude then give altitude and azimuth. The way back solves the same
 * triangle for declination and hour angle and precesses last. Both directions take their sidereal
 * time from localSiderealHours, so they agree with each other.
 */
#include "sky/horizontal_coordinates.h"

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>

#include <cmath>

#include "sky/sky_vector.h"

namespace noctavel {

namespace {

double wrapHours(double hours) {
  // fmod keeps the sign of its argument, so -1 stays -1 here and needs the 24 added to become 23.
  hours = std::fmod(hours, 24.0);
  return hours < 0 ? hours + 24.0 : hours;
}

EquatorialPosition precess(const EquatorialPosition& position, double fromJd, double toJd) {
  // libnova takes right ascension in degrees, at 15 to the hour.
  ln_equ_posn mean{position.raHours * 15.0, position.decDegrees};
  ln_equ_posn moved{};
  ln_get_equ_prec2(&mean, fromJd, toJd, &moved);
  return {wrapHours(moved.ra / 15.0), moved.dec};
}

}  // namespace

double localSiderealHours(double julianDayUt, const ObservingSite& site) {
  // Mean sidereal time: the nutation term it leaves out is at most a second
  // of time, and it costs a fraction of the apparent one.
  return wrapHours(ln_get_mean_sidereal_time(julianDayUt) + site.longitude / 15.0);
}

EquatorialPosition positionOfDate(const EquatorialPosition& position, double julianDayUt) {
  return precess(position, JD2000, julianDayUt);
}

double hourAngleHours(const EquatorialPosition& position, const ObservingSite& site, double julianDayUt) {
  EquatorialPosition ofDate = precess(position, JD2000, julianDayUt);
  // Adding 12 before the wrap and taking it off after moves the range to -12 up to 12: a
  // difference of 23 hours becomes 35, wraps to 11 and ends as -1, an hour before the meridian.
  return wrapHours(localSiderealHours(julianDayUt, site) - ofDate.raHours + 12.0) - 12.0;
}

HorizontalPosition horizontalFromJ2000(const EquatorialPosition& position, const ObservingSite& site,
                                        double julianDayUt) {
  return horizontalOfDate(precess(position, JD2000, julianDayUt), site, julianDayUt);
}

HorizontalPosition horizontalOfDate(const EquatorialPosition& ofDate, const ObservingSite& site, double julianDayUt) {
  // Left unwrapped, as only its sine and cosine are used.
  const double hourAngle = (localSiderealHours(julianDayUt, site) - ofDate.raHours) * 15.0 * kRadiansPerDegree;
  const double dec = ofDate.decDegrees * kRadiansPerDegree;
  const double lat = site.latitude * kRadiansPerDegree;
  const double sinAlt = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle);
  HorizontalPosition out;
  // Rounding can push the sine just past 1 near the zenith, where asin would give NaN.
  out.altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, sinAlt))) / kRadiansPerDegree;
  // Azimuth from north through east.
  const double y = -std::cos(dec) * std::sin(hourAngle);
  const double x = std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(hourAngle);
  double azimuth = std::atan2(y, x) / kRadiansPerDegree;
  // atan2 answers from -180 to 180, so due west arrives as -90 and leaves as 270.
  out.azimuth = azimuth < 0 ? azimuth + 360.0 : azimuth;
  return out;
}

EquatorialPosition j2000FromHorizontal(const HorizontalPosition& position, const ObservingSite& site,
                                        double julianDayUt) {
  const double alt = position.altitude * kRadiansPerDegree;
  const double az = position.azimuth * kRadiansPerDegree;
  const double lat = site.latitude * kRadiansPerDegree;
  const double sinDec = std::sin(lat) * std::sin(alt) + std::cos(lat) * std::cos(alt) * std::cos(az);
  const double dec = std::asin(std::fmax(-1.0, std::fmin(1.0, sinDec)));
  const double y = -std::cos(alt) * std::sin(az);
  const double x = std::sin(alt) * std::cos(lat) - std::cos(alt) * std::sin(lat) * std::cos(az);
  const double hourAngleHours = std::atan2(y, x) / kRadiansPerDegree / 15.0;
  EquatorialPosition ofDate{wrapHours(localSiderealHours(julianDayUt, site) - hourAngleHours),
                            dec / kRadiansPerDegree};
  return precess(ofDate, julianDayUt, JD2000);
}

}  // namespace noctavel
