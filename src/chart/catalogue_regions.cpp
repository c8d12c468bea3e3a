#include "chart/catalogue_regions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace noctavel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kRadians = std::numbers::pi / 180.0;

// A record's place in a walk by declination: its key in the Dec index.
struct DecKey {
  double dec = 0.0;
  std::int64_t number = 0;
  auto operator<=>(const DecKey&) const = default;
};

struct DecRun {
  DecKey low{-kInfinity, std::numeric_limits<std::int64_t>::min()};
  DecKey high{kInfinity, std::numeric_limits<std::int64_t>::max()};
  bool empty = false;
};

DecKey keyUnder(CatalogueDb& db, TableCursor cursor) { return {db.numberField(cursor, "DEC"), db.recordNumber(cursor)}; }

// The records the walk by declination stands on, as an interval of the Dec
// index order.
DecRun decRunOf(CatalogueDb& db, TableCursor cursor, const DecSlice& slice) {
  DecRun run;
  db.seekGreaterOrEqual(cursor, {static_cast<double>(slice.startDec)});
  if (db.atEnd(cursor)) db.moveLast(cursor);
  if (db.atEnd(cursor)) {
    run.empty = true;
    return run;
  }
  const DecKey start = keyUnder(db, cursor);
  const double endDec = slice.endDec;
  if (slice.descending) {
    run.high = start;
    if (slice.endsAfter(start.dec)) {
      run.low = start;
      return run;
    }
    // The last record below the end declination ends the walk.
    db.seekGreaterOrEqual(cursor, {endDec});
    if (db.atEnd(cursor)) db.moveLast(cursor);
    else db.movePrevious(cursor);
    if (!db.atEnd(cursor)) run.low = keyUnder(db, cursor);
  } else {
    run.low = start;
    if (slice.endsAfter(start.dec)) {
      run.high = start;
      return run;
    }
    // The first record above the end declination ends the walk.
    db.seekGreaterOrEqual(cursor, {endDec});
    while (!db.atEnd(cursor) && !slice.endsAfter(db.numberField(cursor, "DEC"))) db.moveNext(cursor);
    if (!db.atEnd(cursor)) run.high = keyUnder(db, cursor);
  }
  return run;
}

// The right ascensions within `reach` degrees of the view's centre, as
// boxes over the declinations low..high.
std::vector<SkyBox> capBoxes(const FieldView& view, double reach, double low, double high) {
  const RaRange range = raRangeAround(view, reach);
  if (range.endRa - range.startRa >= 24.0 - 1e-9) return {{-kInfinity, kInfinity, low, high}};
  if (range.endRa <= 24.0) return {{range.startRa, range.endRa, low, high}};
  return {{range.startRa, kInfinity, low, high}, {-kInfinity, range.endRa - 24.0, low, high}};
}

// The records of the segments of the walk from the slice's start within its
// reach, each segment in the order `key` gives (the walk's index order).
template <typename Record, typename Query, typename Key>
std::vector<Record> raWalk(CatalogueDb& db, TableCursor cursor, const RaSlice& slice, Query query, Key key) {
  std::vector<Record> records;
  for (const RaSegment& segment : raWalkSegments(db, cursor, slice.startRa, slice.endRa)) {
    if (!(segment.to > segment.from)) continue;
    auto part = query(SkyBox{segment.from, segment.to, slice.reach.low, slice.reach.high});
    std::sort(part.begin(), part.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (auto& numbered : part) records.push_back(std::move(numbered.record));
  }
  return records;
}

template <typename Record, typename Query>
std::vector<Record> decWalk(CatalogueDb& db, TableCursor cursor, const FieldView& view, const DecSlice& slice,
                            Query query) {
  const DecRun run = decRunOf(db, cursor, slice);
  if (run.empty) return {};
  const double low = std::max(run.low.dec, view.centreDec - slice.reach);
  const double high = std::min(run.high.dec, view.centreDec + slice.reach);
  std::vector<std::pair<DecKey, Record>> found;
  if (low <= high) {
    for (const SkyBox& box : capBoxes(view, slice.reach, low, high)) {
      for (auto& numbered : query(box)) {
        const DecKey key{numbered.record.DEC, numbered.number};
        if (key < run.low || run.high < key) continue;
        found.emplace_back(key, std::move(numbered.record));
      }
    }
  }
  std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    return slice.descending ? b.first < a.first : a.first < b.first;
  });
  std::vector<Record> records;
  records.reserve(found.size());
  for (auto& entry : found) records.push_back(std::move(entry.second));
  return records;
}

}  // namespace

WalkTables openWalkTables(CatalogueDb& db, bool byDeclination) {
  WalkTables tables;
  tables.stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(tables.stars, byDeclination ? "Dec" : "RightAsc");
  tables.deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(tables.deep, byDeclination ? "DeepDec" : "DeepRADec");
  return tables;
}

std::vector<RaSegment> raWalkSegments(CatalogueDb& db, TableCursor raOrdered, double startRa, double endRa) {
  std::vector<RaSegment> segments;
  double from = startRa, to = endRa;
  while (true) {
    segments.push_back({from, to});
    // The walk ends on the first record at or past both ends of the segment.
    db.seekGreaterOrEqual(raOrdered, {std::max(from, to)});
    if (!db.atEnd(raOrdered)) break;
    db.seekGreaterOrEqual(raOrdered, {0.0});
    if (db.atEnd(raOrdered)) break;  // an empty table
    from = 0.0;
    to -= 24.0;
  }
  return segments;
}

std::vector<StarsRecord> starsOfRaWalk(CatalogueDb& db, TableCursor stars, const RaSlice& slice) {
  return raWalk<StarsRecord>(
      db, stars, slice, [&](const SkyBox& box) { return db.starsWithin(stars, box); },
      [](const auto& star) { return std::tie(star.record.RA, star.number); });
}

std::vector<DeepRecord> objectsOfRaWalk(CatalogueDb& db, TableCursor deep, const RaSlice& slice) {
  return raWalk<DeepRecord>(
      db, deep, slice, [&](const SkyBox& box) { return db.objectsWithin(deep, box); },
      [](const auto& object) { return std::tie(object.record.RA, object.record.DEC, object.number); });
}

std::vector<StarsRecord> starsOfDecWalk(CatalogueDb& db, TableCursor stars, const FieldView& view,
                                        const DecSlice& slice) {
  return decWalk<StarsRecord>(db, stars, view, slice, [&](const SkyBox& box) { return db.starsWithin(stars, box); });
}

std::vector<DeepRecord> objectsOfDecWalk(CatalogueDb& db, TableCursor deep, const FieldView& view,
                                         const DecSlice& slice) {
  return decWalk<DeepRecord>(db, deep, view, slice, [&](const SkyBox& box) { return db.objectsWithin(deep, box); });
}

// The frame draws a position at y offset Y = scale * f / D from its origin
// row, where f = cos(d0) sin(d) - sin(d0) cos(d) cos(u) is the sine of the
// position's distance from the east-west great circle through the reference
// point (d0 its declination, u the frame's hour angle) and D = 1 + the
// cosine of the distance from the reference point, at most 2. Pixel rows
// 9..334 are rnd(Y) within -163..163 about the origin row 171.5, so |Y| <
// 163.5 and |f| < 163.5 * 2 / 1283.3 = 0.2548: kRowBand holds that with room
// for the 32-bit arithmetic of the frame.
constexpr double kRowBand = 0.26;
constexpr double kColumnHours = 0.25;

std::vector<SkyBox> mainChartRowBand(const StereographicFrame& frame, double from, double to) {
  std::vector<SkyBox> boxes;
  const double sinRef = frame.sinRefDec, cosRef = frame.cosRefDec;
  const double end = std::min(to, 24.0);
  for (double a = from; a < end;) {
    const double b = std::min(a + kColumnHours, end);
    const double u = ((a + b) / 2.0 - frame.refRa) * geometry::kStereographicRadiansPerHour;
    // |df/du| <= 1: within the column f moves by at most its half width.
    const double band = kRowBand + (b - a) / 2.0 * geometry::kStereographicRadiansPerHour;
    // f = R sin(d - psi) on the column's middle meridian.
    const double A = cosRef, B = sinRef * std::cos(u);
    const double R = std::hypot(A, B);
    if (R <= band) {
      boxes.push_back({a, b, -90.0, 90.0});
    } else {
      const double psi = std::atan2(B, A), w = std::asin(band / R);
      for (const double centre : {psi - std::numbers::pi, psi, psi + std::numbers::pi}) {
        const double low = std::max(centre - w, -std::numbers::pi / 2), high = std::min(centre + w, std::numbers::pi / 2);
        if (low <= high) boxes.push_back({a, b, low / kRadians - 0.01, high / kRadians + 0.01});
      }
    }
    a = b;
  }
  // A right ascension of 24 hours or more is no position of the sky: such a
  // record, if there were one, would be read wherever it lies.
  if (to > 24.0) boxes.push_back({std::max(from, 24.0), to, -kInfinity, kInfinity});
  return boxes;
}

}  // namespace noctavel
