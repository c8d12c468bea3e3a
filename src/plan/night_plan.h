#pragma once
// The night of a list: for each target where it stands at the set time, its
// rising, transit and setting, and its best time (highest between dusk and
// dawn); for the night the site, dusk and dawn and the Moon.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/constellation_tables.h"
#include "plan/observing_list.h"
#include "plan/target_lookup.h"
#include "sky/night_events.h"
#include "sky/site_setup.h"

namespace noctavel {

struct NightOverview {
  SiteSetup setup;
  std::int64_t instantUtc = 0;   // the set time
  int offsetMinutes = 0;         // local time's zone
  NightWindow night;
  DarkHours dark;                // the Sun 12 degrees down
  DarkHours astronomical;        // the Sun 18 degrees down
  double moonLit = 0;            // fraction lit at the set time
  bool moonWaxing = false;
  NightEvents moon;
  // The span "the night" means for best times: dusk to dawn, else the whole
  // night window when it never gets dark (or never light).
  std::int64_t darkFrom() const { return dark.dusk.value_or(night.start); }
  std::int64_t darkTo() const { return dark.dawn.value_or(night.end); }
};

NightOverview nightOverview(const SiteSetup& setup, std::int64_t instantUtc);

struct NightRow {
  ObservingTarget entry;
  ResolvedTarget target;
  HorizontalPosition now;
  NightEvents events;
  std::optional<std::int64_t> best;  // empty: not found, or below the horizon all the dark hours
  double bestAltitude = 0;
};

// One row; the catalogue's tables are left closed.
NightRow nightRow(CatalogueDb& db, const ConstellationTable& constellations, const NightOverview& overview,
                  const ObservingTarget& entry);
std::vector<NightRow> nightRows(CatalogueDb& db, const ConstellationTable& constellations,
                                const NightOverview& overview, const ObservingList& list);

// Where a row's target stands at a moment (J2000, as seen from the site).
EquatorialPosition rowPositionAt(const NightRow& row, const NightOverview& overview, std::int64_t instantUtc);

enum class NightOrder { BestTime, RightAscension, Magnitude, Name };
inline constexpr int kNightOrders = 4;
const char* nightOrderName(NightOrder order);  // "best time", ...

// A stable sort; rows without the key (not found, no best time, no
// magnitude) go last in their list order.
void sortNightRows(std::vector<NightRow>& rows, NightOrder order);

// Texts of a row as the window and the table page show them.
std::string magnitudeText(const ResolvedTarget& target);  // "3.4", "8.1B", "" when unknown
std::string clockOrDashes(const std::optional<std::int64_t>& instant, int offsetMinutes);  // "21:34" / "--:--"
std::string eventsText(const NightRow& row, int offsetMinutes);  // "R18:02 T01:30 S08:45", "Circumpolar T23:10"
// The rise and set columns of a table row: the clocks, or "circ." or
// "never" in both.
struct RiseSetTexts {
  std::string rise, set;
};
RiseSetTexts riseSetTexts(const NightRow& row, int offsetMinutes);

}  // namespace noctavel
