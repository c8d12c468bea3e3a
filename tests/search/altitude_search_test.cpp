// The customised search's altitude criterion against a brute-force model:
// the altitude of every object sampled every two minutes through the dark
// samples of the night (the Sun below -12 degrees), on the real catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "search/deep_sky_walk.h"
#include "search/search_fixture.h"
#include "search/search_parameters.h"
#include "sky/observing_time.h"
#include "sky/solar_system.h"

namespace noctavel {
namespace {

using testing::SearchProgram;
using C = SearchCriteria;

// A night of 86400 seconds gives 720 steps, so 721 samples with both ends counted; the polar night
// case relies on that number.
constexpr std::int64_t kSampleSeconds = 120;
// Two minutes of the fastest diurnal motion (15 degrees an hour) and a margin.
constexpr double kTolerance = 0.6;

// A text that does not parse fails the test but does not stop it: the caller goes on with a
// default ObservingTime.
ObservingTime timeOf(const std::string& text) {
  std::string problem;
  const std::optional<ObservingTime> time = parseTime(text, problem);
  EXPECT_TRUE(time) << text << ": " << problem;
  return time.value_or(ObservingTime{});
}

// The Julian days, two minutes apart, of the night from the local noon
// before the instant to the next, at which the Sun is 12 degrees or more
// below the horizon.
std::vector<double> darkSamples(const ObservingSite& site, std::int64_t instant, int offsetMinutes) {
  // Shifting the local clock back by twelve hours makes the day boundary fall at noon. At 21:00
  // local the shifted time is 09:00 of the same day, so the night starts at today's noon; at 09:00
  // local it is 21:00 of the day before, so it starts at yesterday's noon.
  const std::int64_t sinceNoon = instant + offsetMinutes * 60 - 43200;
  // C++ gives a negative remainder for a negative dividend. Adding 86400 and taking the remainder
  // again keeps it in 0 to 86399, so the step always goes back to the earlier noon.
  const std::int64_t localNoon = sinceNoon - ((sinceNoon % 86400) + 86400) % 86400 + 43200;
  // The noon was found on the local clock; taking the offset away again returns it to UTC, which
  // julianDay is given.
  const std::int64_t start = localNoon - offsetMinutes * 60;
  std::vector<double> samples;
  for (std::int64_t t = start; t <= start + 86400; t += kSampleSeconds) {
    const double jd = julianDay(t);
    const EquatorialPosition sun = bodyState(SolarSystemBody::Sun, jd, site).topocentric;
    if (horizontalFromJ2000(sun, site, jd).altitude < kDuskSunAltitude) samples.push_back(jd);
  }
  return samples;
}

// The highest altitude over the samples; lower than any limit when there are none.
double sampledHighest(const DeepRecord& object, const ObservingSite& site, const std::vector<double>& samples) {
  // With no samples this value comes back unchanged. It lies far outside kTolerance of the limits
  // used here, so compareWithModel expects a miss for the object instead of skipping it.
  double highest = -1000;
  for (double jd : samples) highest = std::max(highest, horizontalFromJ2000({object.RA, object.DEC}, site, jd).altitude);
  return highest;
}

// Runs the search itself and reads the table for the model through the same catalogue. Both
// overwrite catalogue.currentObject, so results are copied out before the next step.
struct AltitudeWalks : SearchProgram {
  using SearchProgram::SearchProgram;

  // The names go into a set because the comparison asks only whether an object was found, not in
  // which order. The transparent std::less<> lets count() take a trimmed name without building a
  // string first.
  std::set<std::string, std::less<>> hits(const SearchCriteria& criteria) {
    std::set<std::string, std::less<>> found;
    DeepSkyWalk walk(program.catalogue, criteria);
    while (walk.nextHit()) found.emplace(program.catalogue.currentObject.OBJECT.trimmed());
    return found;
  }
  // Every object of the table brighter than a magnitude, read in designation order.
  std::vector<DeepRecord> brighterThan(std::int16_t tenths) {
    std::vector<DeepRecord> objects;
    CatalogueDb& db = program.catalogue;
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    db.setIndex(deep, "DeepObject");
    for (db.moveFirst(deep); !db.atEnd(deep); db.moveNext(deep)) {
      db.retrieve(deep);
      // MAG is in tenths of a magnitude, so 90 means 9.0. The comparison is strict, as the upper
      // magnitude limit of the search is, so both sides deal with the same objects.
      if (db.currentObject.MAG < tenths) objects.push_back(db.currentObject);
    }
    db.closeTable(deep);
    return objects;
  }
};

// Counts how the compared objects fell, so that a test can also demand that both outcomes occurred
// and that few objects were skipped.
struct ModelComparison {
  int hits = 0, misses = 0, nearLimit = 0;
};

// Objects clearly above the limit are hits, those clearly below are not.
ModelComparison compareWithModel(const std::vector<DeepRecord>& objects, const std::set<std::string, std::less<>>& hits,
                                 double limit, const std::function<double(const DeepRecord&)>& highest,
                                 const std::string& name) {
  ModelComparison seen;
  for (const DeepRecord& object : objects) {
    const double altitude = highest(object);
    const bool hit = hits.count(object.OBJECT.trimmed()) != 0;
    // The true peak can lie between two samples, so the model can't decide close to the limit.
    // With a limit of 30, objects reaching 29.4 to 30.6 are only counted; one sampled at 30.7 must
    // be a hit.
    if (std::fabs(altitude - limit) <= kTolerance) {
      ++seen.nearLimit;
      continue;
    }
    EXPECT_EQ(hit, altitude > limit) << name << ": " << object.OBJECT.trimmed() << " reaches " << altitude;
    ++(hit ? seen.hits : seen.misses);
  }
  return seen;
}

// Latitude and longitude are in degrees, north and east positive. The last two sites give the
// extremes: at 69.65 north the midsummer Sun stays about 3 degrees up even at its lowest, and at
// 82.5 north the December Sun gets no higher than about 16 degrees below the horizon.
const ObservingSite kMunich{48.14, 11.58, 520};
const ObservingSite kSantiago{-33.45, -70.67, 570};
const ObservingSite kTromso{69.65, 18.96, 10};
const ObservingSite kAlert{82.5, -62.35, 30};

TEST(AltitudeSearch, HitsAreTheObjectsTheSampledNightPutsAboveTheLimit) {
  enum class Dark { AtTheTime, Part, Never, Always };
  const struct Case {
    const char* name;
    ObservingSite site;
    const char* time;
    Dark dark;
    double minAltitude;
  } cases[] = {
      {"Munich in March, all night", kMunich, "2026-03-20T21:00+01:00", Dark::Part, 30},
      {"Munich in March, at the time", kMunich, "2026-03-20T21:00+01:00", Dark::AtTheTime, 20},
      {"Santiago in June, all night", kSantiago, "2026-06-15T22:00-04:00", Dark::Part, 45},
      {"Santiago in June, at the time", kSantiago, "2026-06-15T22:00-04:00", Dark::AtTheTime, 10},
      {"Tromso at midsummer, all night", kTromso, "2026-06-21T23:00+02:00", Dark::Never, 0},
      {"Tromso at midsummer, at the time", kTromso, "2026-06-21T23:00+02:00", Dark::AtTheTime, 20},
      {"Alert in the polar night, all night", kAlert, "2026-12-21T20:00-05:00", Dark::Always, 40},
  };
  AltitudeWalks t;
  const std::vector<DeepRecord> bright = t.brighterThan(90);
  ASSERT_GT(bright.size(), 500u);
  for (const Case& c : cases) {
    const ObservingTime time = timeOf(c.time);
    const std::int64_t instant = time.fixedUtc;
    const int offset = *time.writtenOffsetMinutes;  // the zone the time is written in
    SearchCriteria criteria;
    criteria.mask = C::kMagnitude | C::kAltitude;
    criteria.magMin = -300;
    criteria.magMax = 90;
    const bool allNight = c.dark != Dark::AtTheTime;
    criteria.altitude = allNight ? altitudeTonight(c.minAltitude, c.site, instant, TimeZone::fixed(offset))
                                 : altitudeAtInstant(c.minAltitude, c.site, instant);
    const std::set<std::string, std::less<>> hits = t.hits(criteria);

    const std::vector<double> samples =
        allNight ? darkSamples(c.site, instant, offset) : std::vector<double>{julianDay(instant)};
    if (c.dark == Dark::Never) {
      EXPECT_TRUE(samples.empty()) << c.name;
    }
    if (c.dark == Dark::Always) {
      EXPECT_EQ(samples.size(), 86400 / kSampleSeconds + 1) << c.name;
    }
    const ModelComparison seen = compareWithModel(
        bright, hits, c.minAltitude, [&](const DeepRecord& o) { return sampledHighest(o, c.site, samples); }, c.name);
    EXPECT_LT(seen.nearLimit, 15) << c.name;
    EXPECT_GT(seen.misses, 0) << c.name;
    if (samples.empty()) {
      EXPECT_EQ(seen.hits, 0) << c.name << ": no darkness, nothing is up in it";
    } else {
      EXPECT_GT(seen.hits, 0) << c.name;
    }
  }
}

// The altitude alone leads no index: the walk reads the whole table and
// finds the same objects as with a magnitude range.
TEST(AltitudeSearch, TheAltitudeAloneSearchesTheWholeTable) {
  AltitudeWalks t;
  const std::int64_t instant = timeOf("2026-03-20T21:00+01:00").fixedUtc;
  SearchCriteria alone;
  alone.mask = C::kAltitude;
  alone.altitude = altitudeTonight(30, kMunich, instant, TimeZone::fixed(60));
  SearchCriteria bright = alone;
  bright.mask |= C::kMagnitude;
  bright.magMin = -300;
  bright.magMax = 90;

  const std::set<std::string, std::less<>> everyHit = t.hits(alone);
  std::set<std::string, std::less<>> brightHits;
  for (const DeepRecord& object : t.brighterThan(90))
    if (everyHit.count(object.OBJECT.trimmed()) != 0) brightHits.emplace(object.OBJECT.trimmed());
  EXPECT_EQ(brightHits, t.hits(bright));
  EXPECT_GT(everyHit.size(), 3 * brightHits.size());
}

// Search, 3, then 1, 4 and 7: the objects in Leo brighter than 10 that
// stand above 20 degrees at some time of the dark hours of a June night.
TEST(AltitudeSearch, TheMenusAskForObjectsInLeoBrighterThanTenUpTonight) {
  const char* time = "2026-06-16T23:00+02:00";
  AltitudeWalks t(
      "key 1\nkey 4\nclick 300 99\nexpect 13 24 *7. Up Tonight\nkey 5\n"
      "expect 4 35 Constellation?\ntype leo\nkey Enter\n"
      "type 0\nkey Enter\ntype 10\nkey Enter\n"
      "expect 4 35 Min. Altitude?\ntype 91\nkey Enter\nexpect 5 35 Altitude must be -90 to 90\n"
      "type 20\nkey Enter\nexpect 5 35 At set Time or all Night (T/N)?\ntype x\nkey Enter\ntype n\nkey Enter\n");
  t.program.site.site = kMunich;
  t.program.site.time = timeOf(time);
  std::optional<SearchCriteria> asked;
  ASSERT_TRUE(t.runsToEnd([&] { asked = askSearchParameters(t.searchInputs()); }));
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->mask, C::kConstellation | C::kMagnitude | C::kAltitude);
  EXPECT_EQ(asked->constellation, "Leo");
  EXPECT_EQ(asked->altitude.minAltitude, 20);
  ASSERT_EQ(asked->altitude.spans.size(), 1u) << "dusk to dawn";

  const std::set<std::string, std::less<>> hits = t.hits(*asked);
  std::vector<DeepRecord> leo;
  std::set<std::string, std::less<>> leoNames;
  for (const DeepRecord& object : t.brighterThan(100)) {
    if (object.CONST.trimmed() != "Leo") continue;
    leo.push_back(object);
    leoNames.emplace(object.OBJECT.trimmed());
  }
  for (const std::string& hit : hits) EXPECT_EQ(leoNames.count(hit), 1u) << hit << " is not a Leo object brighter than 10";
  const std::vector<double> samples = darkSamples(kMunich, t.program.site.time.fixedUtc, 120);
  const ModelComparison seen = compareWithModel(
      leo, hits, 20, [&](const DeepRecord& o) { return sampledHighest(o, kMunich, samples); }, time);
  EXPECT_GT(seen.hits, 0);
  EXPECT_GT(seen.misses, 0) << "Leo sets in the short June night: some stay too low";
}

// Marked alone with its key, answered T: the set time itself.
TEST(AltitudeSearch, AnsweredTTheAltitudeCountsAtTheSetTime) {
  AltitudeWalks t("key 7\nexpect 13 24 *7. Up Tonight\nkey 5\ntype -5\nkey Enter\ntype t\nkey Enter\n");
  t.program.site.site = kSantiago;
  t.program.site.time = timeOf("2026-06-15T22:00-04:00");
  std::optional<SearchCriteria> asked;
  ASSERT_TRUE(t.runsToEnd([&] { asked = askSearchParameters(t.searchInputs()); }));
  EXPECT_EQ(t.failedChecks(), 0) << t.screen.report.str();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->mask, C::kAltitude);
  EXPECT_EQ(asked->altitude.minAltitude, -5);
  EXPECT_EQ(asked->altitude.site.latitude, kSantiago.latitude);
  ASSERT_EQ(asked->altitude.spans.size(), 1u);
  EXPECT_EQ(asked->altitude.spans[0].from, t.program.site.time.fixedUtc);
  EXPECT_EQ(asked->altitude.spans[0].to, t.program.site.time.fixedUtc);
}

// DarkHours holds dusk, dawn and a flag. A missing dusk means dark from the start of the window
// and a missing dawn dark to its end; when both are missing, the flag decides between the whole
// window and nothing. With dawn at 20000 before dusk at 70000, the dark falls into two pieces,
// 1000 to 20000 and 70000 to 87400.
TEST(AltitudeSearch, TheDarkSpansOfANight) {
  const NightWindow night{1000, 87400};
  const struct Case {
    const char* name;
    DarkHours hours;
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
  } cases[] = {
      {"dusk to dawn", {30000, 60000, false}, {{30000, 60000}}},
      {"no darkness", {std::nullopt, std::nullopt, false}, {}},
      {"polar night", {std::nullopt, std::nullopt, true}, {{1000, 87400}}},
      {"dark from the start", {std::nullopt, 20000, false}, {{1000, 20000}}},
      {"dark to the end", {70000, std::nullopt, false}, {{70000, 87400}}},
      {"dawn before dusk", {70000, 20000, false}, {{1000, 20000}, {70000, 87400}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    for (const TimeSpan& span : darkSpans(c.hours, night)) spans.emplace_back(span.from, span.to);
    EXPECT_EQ(spans, c.spans) << c.name;
  }
}

}  // namespace
}  // namespace noctavel
