/*
 * Walks the deep-sky table in index order and stops at each record that meets the search criteria.
 * The constructor picks the index that matches the criteria and seeks to the first possible
 * record; nextHit then moves forward, letting judge decide whether a record is a hit, is skipped
 * or ends the walk. Index, seek keys and end tests depend on the same column order, so a change to
 * one must be carried through the others.
 */
#include "search/deep_sky_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/errors.h"

namespace noctavel {

namespace {

constexpr int kAllCriteria = SearchCriteria::kConstellation | SearchCriteria::kMagnitude | SearchCriteria::kType |
                             SearchCriteria::kCoordinates | SearchCriteria::kAltitude;

// The index led by the text criteria that are set, then the coordinates,
// with the magnitude last.
std::string_view indexFor(bool constellation, bool type, bool coordinates) {
  if (coordinates) {
    if (constellation) return type ? "All" : "DeepConstCoordMag";
    return type ? "DeepDescrCoordMag" : "DeepCoordMag";
  }
  if (constellation) return type ? "DeepConstDescrMag" : "DeepConstMag";
  return type ? "DeepDescrMag" : "DeepMag";
}

}  // namespace

// Rounds to the nearest tenth and clamps before the cast, since converting an out-of-range float
// to an integer is undefined. NaN passes through a clamp unchanged, so it is turned into 0 first.
std::int16_t magnitudeTenths(float magnitude) {
  const float tenths = std::nearbyint(magnitude * 10.0f);
  if (std::isnan(tenths)) return 0;
  constexpr float kLow = std::numeric_limits<std::int16_t>::min();
  constexpr float kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(tenths, kLow, kHigh));
}

DeepSkyWalk::DeepSkyWalk(CatalogueDb& db, const SearchCriteria& criteria, std::function<void()> step)
    : db_(db), criteria_(criteria), step_(std::move(step)) {
  // An empty mask is refused, and so is one with any unknown bit, before a table is opened.
  if (criteria_.mask == 0 || (criteria_.mask & ~kAllCriteria) != 0) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall,
                       "search criteria mask " + std::to_string(criteria_.mask) + " selects no search");
  }
  index_ = indexFor(criteria_.has(SearchCriteria::kConstellation), criteria_.has(SearchCriteria::kType),
                    criteria_.has(SearchCriteria::kCoordinates));
  cursor_ = db_.openTable("stardata.dbf", "Deep");
  db_.setIndex(cursor_, index_);
  const std::vector<KeyValue> keys = seekKeys();
  // The altitude alone seeks nothing: the walk reads the whole index.
  if (keys.empty())
    db_.moveFirst(cursor_);
  else
    db_.seekGreaterOrEqual(cursor_, keys);
}

DeepSkyWalk::~DeepSkyWalk() { close(); }

void DeepSkyWalk::close() {
  db_.closeTable(cursor_);
  ended_ = true;
}

// The keys must follow the column order of the chosen index: constellation, type, right ascension,
// declination, magnitude. Constellation plus magnitude, for example, gives two keys for
// DeepConstMag.
std::vector<KeyValue> DeepSkyWalk::seekKeys() const {
  const SearchCriteria& c = criteria_;
  const bool text = c.has(SearchCriteria::kConstellation) || c.has(SearchCriteria::kType);
  std::vector<KeyValue> keys;
  if (c.has(SearchCriteria::kConstellation)) keys.emplace_back(c.constellation);
  if (c.has(SearchCriteria::kType)) keys.emplace_back(c.type);
  if (c.has(SearchCriteria::kCoordinates)) {
    keys.emplace_back(c.raMin);
    // A declination key only where more columns follow it that the seek uses.
    if (text || c.has(SearchCriteria::kMagnitude)) keys.emplace_back(c.decMin);
  }
  if (c.has(SearchCriteria::kMagnitude)) keys.emplace_back(c.magMin);
  return keys;
}

// The altitude is tested last, on records that pass the column tests. No index is ordered by it,
// so a failure can only skip a record, not end the walk.
DeepSkyWalk::Verdict DeepSkyWalk::judge(const DeepRecord& object) const {
  const Verdict verdict = judgeColumns(object);
  if (verdict == Verdict::Hit && criteria_.has(SearchCriteria::kAltitude) &&
      !reachesAltitude(criteria_.altitude, {object.RA, object.DEC}))
    return Verdict::Skip;
  return verdict;
}

DeepSkyWalk::Verdict DeepSkyWalk::judgeColumns(const DeepRecord& object) const {
  const SearchCriteria& c = criteria_;
  const bool constellation = c.has(SearchCriteria::kConstellation);
  const bool type = c.has(SearchCriteria::kType);
  const bool magnitude = c.has(SearchCriteria::kMagnitude);
  // The text criteria lead the index: leaving them ends the results.
  if (constellation && CatalogueDb::textCompare(object.CONST.view(), c.constellation) != 0) return Verdict::End;
  if (type && CatalogueDb::textCompare(object.TYPE.view(), c.type) != 0) return Verdict::End;
  if (!c.has(SearchCriteria::kCoordinates)) {
    // Here magnitude is the next index column after any text criteria, so the first value at or
    // above magMax rules out the rest. The lower bound needs no test because the seek started at
    // magMin.
    return magnitude && object.MAG >= c.magMax ? Verdict::End : Verdict::Hit;
  }
  // Right ascension leads the index only without text criteria.
  if (object.RA >= c.raMax) return constellation || type ? Verdict::Skip : Verdict::End;
  // Both declination limits are exclusive. A miss only skips, because a later right ascension can
  // bring the declination back into range.
  if (object.DEC <= c.decMin || object.DEC >= c.decMax) return Verdict::Skip;
  if (magnitude && (object.MAG >= c.magMax || object.MAG <= c.magMin)) return Verdict::Skip;
  return Verdict::Hit;
}

bool DeepSkyWalk::nextHit() {
  if (ended_) return false;
  // The move waits until the next call, so that db_.currentObject still holds the hit while the
  // caller reads it.
  if (started_) db_.moveNext(cursor_);
  started_ = true;
  while (!db_.atEnd(cursor_)) {
    db_.retrieve(cursor_);
    switch (judge(db_.currentObject)) {
      case Verdict::Hit:
        return true;
      case Verdict::End:
        close();
        return false;
      case Verdict::Skip:
        // The callback is optional and runs once per skipped record, so a long stretch without
        // hits still calls out.
        if (step_) step_();
        db_.moveNext(cursor_);
        break;
    }
  }
  close();
  return false;
}

}  // namespace noctavel
