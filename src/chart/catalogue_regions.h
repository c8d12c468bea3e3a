#pragma once
// The regions of the catalogue the chart walks read: the rows of a walk by
// right ascension or by declination, in the order of the walk's index,
// reduced through the tables' place indexes to the declinations (and right
// ascensions) where a record can be drawn.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/field_view.h"
#include "chart/star_files.h"
#include "chart/stereographic_projection.h"
#include "chart/telescope_walk.h"

namespace noctavel {

// The Stars and Deep cursors of a telescope view's walks, opened (in that
// order) on their indexes by right ascension (RightAsc, DeepRADec) or by
// declination (Dec, DeepDec).
struct WalkTables {
  TableCursor stars;
  TableCursor deep;
};
WalkTables openWalkTables(CatalogueDb& db, bool byDeclination);

// Rows from <= RA < to of a table ordered by right ascension first.
struct RaSegment {
  double from = 0.0;
  double to = 0.0;
};

// The segments a walk from startRa to the first record at or past endRa
// reads, over a cursor ordered by right ascension first: the first, then,
// each time the walk runs off the end of the table, one more from 0 hours
// with 24 hours less at its end. The cursor is left anywhere.
std::vector<RaSegment> raWalkSegments(CatalogueDb& db, TableCursor raOrdered, double startRa, double endRa);

// The records of a stereographic panel's walk within the declinations
// `reach`, in the walk's order: Stars by (RA, record number), Deep by (RA,
// DEC, record number). The tables must have their place indexes.
std::vector<StarsRecord> starsOfRaWalk(CatalogueDb& db, TableCursor stars, const RaSlice& slice);
std::vector<DeepRecord> objectsOfRaWalk(CatalogueDb& db, TableCursor deep, const RaSlice& slice);

// The records of a walk by declination over a cursor ordered by DEC (a
// seek to the slice's start, or the last record when none lies past it, then
// steps towards the end until the record after which the slice ends, or the
// end of the index) that lie within the slice's reach of the view's centre
// in declination and right ascension, in the walk's order.
std::vector<StarsRecord> starsOfDecWalk(CatalogueDb& db, TableCursor stars, const FieldView& view,
                                        const DecSlice& slice);
std::vector<DeepRecord> objectsOfDecWalk(CatalogueDb& db, TableCursor deep, const FieldView& view,
                                         const DecSlice& slice);

// Each of `records` handed to `visit`, `poll` called before each.
template <typename Record, typename Poll, typename Visit>
void visitEach(const std::vector<Record>& records, Poll& poll, Visit& visit) {
  for (const Record& record : records) {
    poll();
    visit(record);
  }
}

// A stereographic panel's walk over `cursor` (Stars or Deep, ordered by
// right ascension first): each record of it handed to `visit`, `poll`
// called before each. Through the place index where the table has one (only
// the declinations the slice reaches, in the walk's order); otherwise from
// the slice's start to the first record at or past its end, going on from 0
// hours past the end of the table. `readAhead`, the walk's records read
// already through the place index (chart/catalogue_prefetch.h), stands for
// that read.
template <typename Record, typename Poll, typename Visit>
void walkRaSlice(CatalogueDb& db, TableCursor cursor, RaSlice slice, Poll poll, Visit visit,
                 std::optional<std::vector<Record>> readAhead = std::nullopt) {
  if (readAhead) return visitEach(*readAhead, poll, visit);
  if (db.hasPlaceIndex(cursor)) {
    if constexpr (std::is_same_v<Record, StarsRecord>) visitEach(starsOfRaWalk(db, cursor, slice), poll, visit);
    else visitEach(objectsOfRaWalk(db, cursor, slice), poll, visit);
    return;
  }
  db.seekGreaterOrEqual(cursor, {slice.startRa});
  while (true) {
    poll();
    if (db.atEnd(cursor)) {
      // The slice reaches past 24 hours: go on from 0 hours.
      db.seekGreaterOrEqual(cursor, {0.0});
      slice.endRa -= 24.0;
      if (db.atEnd(cursor)) return;  // an empty table
    }
    Record record;  // the selection's current records stay
    db.retrieve(cursor, record);
    // The slice ends before the first record beyond it: a slice of the whole
    // circle would otherwise come back to its first record.
    if (!(slice.endRa > record.RA)) return;
    visit(record);
    db.moveNext(cursor);
  }
}

// A polar panel's walk over `cursor` (Stars or Deep, ordered by DEC), as
// walkRaSlice (`readAhead` too): through the place index the records within the slice's reach
// of the view's centre; otherwise from a seek to the slice's start (the last
// record when none lies past it) towards its end, to the record after which
// the slice ends. The walk also ends at either end of the index, which a
// slice reaches only with a field wider than the sky between it and the
// pole.
template <typename Record, typename Poll, typename Visit>
void walkDecSlice(CatalogueDb& db, TableCursor cursor, const FieldView& view, const DecSlice& slice, Poll poll,
                  Visit visit, std::optional<std::vector<Record>> readAhead = std::nullopt) {
  if (readAhead) return visitEach(*readAhead, poll, visit);
  if (db.hasPlaceIndex(cursor)) {
    if constexpr (std::is_same_v<Record, StarsRecord>) visitEach(starsOfDecWalk(db, cursor, view, slice), poll, visit);
    else visitEach(objectsOfDecWalk(db, cursor, view, slice), poll, visit);
    return;
  }
  db.seekGreaterOrEqual(cursor, {static_cast<double>(slice.startDec)});
  if (db.atEnd(cursor)) db.moveLast(cursor);
  while (!db.atEnd(cursor)) {
    poll();
    Record record;
    db.retrieve(cursor, record);
    visit(record);
    const double dec = record.DEC;
    if (slice.descending) db.movePrevious(cursor);
    else db.moveNext(cursor);
    if (slice.endsAfter(dec)) return;
  }
}

// Every position of right ascension from..to (to may be infinite) whose
// pixel row in the main chart's frame can fall within 9..334, and perhaps a
// little more: the rows lie within about 14.8 degrees of the frame's
// east-west great circle (see the bound in the source).
std::vector<SkyBox> mainChartRowBand(const StereographicFrame& frame, double from, double to);

}  // namespace noctavel
