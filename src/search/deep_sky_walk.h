#pragma once
// The customised search over the Deep table: up to five criteria, walked in
// the index whose leading columns are the chosen text criteria, so the walk
// stops as soon as the records leave the range of those columns. The
// altitude criterion leads no index: it only skips records.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "sky/altitude_limit.h"

namespace noctavel {

struct SearchCriteria {
  // Bits of the criteria mask.
  static constexpr int kConstellation = 2;
  static constexpr int kMagnitude = 4;
  static constexpr int kType = 8;
  static constexpr int kCoordinates = 16;
  static constexpr int kAltitude = 32;

  int mask = 0;
  std::string constellation;                 // compared with CONST
  std::string type;                          // compared with TYPE
  double raMin = 0, raMax = 0;               // hours: raMin included, raMax not
  double decMin = 0, decMax = 0;             // degrees, both excluded
  std::int16_t magMin = 0, magMax = 0;       // tenths: see DeepSkyWalk
  AltitudeLimit altitude;                    // at the set time or in the dark hours

  bool has(int bit) const { return (mask & bit) != 0; }
};

// Tenths of a magnitude answer, halves to even, held inside the 16-bit range
// of MAG (the highest value, 32767, marks an unknown magnitude, so a faint
// limit at or above it still leaves unknown magnitudes out).
std::int16_t magnitudeTenths(float magnitude);

// One pass over the hits of a set of criteria. Without coordinates a hit has
// magMin <= MAG < magMax; with them magMin < MAG < magMax. A right-ascension
// window is never taken round 0 hours. With the altitude criterion a hit
// also reaches the limit's true altitude within one of its spans.
class DeepSkyWalk {
public:
  // Opens the Deep table and seeks the first candidate; `step` runs once per
  // record passed over (a poll point for the trapped keys). A mask that is 0
  // or holds other bits is an illegal function call.
  DeepSkyWalk(CatalogueDb& db, const SearchCriteria& criteria, std::function<void()> step = {});
  ~DeepSkyWalk();
  DeepSkyWalk(const DeepSkyWalk&) = delete;
  DeepSkyWalk& operator=(const DeepSkyWalk&) = delete;

  // Moves to the next hit and retrieves it into currentObject; false once
  // the results have ended (and for every later call).
  bool nextHit();
  void close();

  std::string_view indexName() const { return index_; }

private:
  enum class Verdict { Hit, Skip, End };
  Verdict judge(const DeepRecord& object) const;
  Verdict judgeColumns(const DeepRecord& object) const;
  std::vector<KeyValue> seekKeys() const;

  CatalogueDb& db_;
  SearchCriteria criteria_;
  std::function<void()> step_;
  std::string_view index_;
  TableCursor cursor_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace noctavel
