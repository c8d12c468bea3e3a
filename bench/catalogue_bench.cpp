// Catalogue engine on the built data: seeks, single steps and the full walk
// of the deep-sky table in coordinate order that every telescope view makes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue_db.h"

namespace noctavel {
namespace {

// Only the file's presence is tested, so an absent file ends the benchmark with an error before
// its timing loop starts. An empty file passes here and makes openTable throw instead.
bool catalogueBuilt(benchmark::State& state) {
  if (std::filesystem::exists(std::filesystem::path(NOCTAVEL_DATA_DIR) / "stardata.dbf")) return true;
  state.SkipWithError("no stardata.dbf in the data directory: build it first");
  return false;
}

// Every OBJECT of the Deep table, as lookup keys.
std::vector<std::string> allDesignations(CatalogueDb& db) {
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  // Selecting an index leaves the cursor at the end, so the walk below has to begin with
  // moveFirst; without it the list would come back empty.
  db.setIndex(cursor, "DeepRADec");
  std::vector<std::string> names;
  for (db.moveFirst(cursor); !db.atEnd(cursor); db.moveNext(cursor)) {
    db.retrieve(cursor);
    // Each retrieve overwrites the shared currentObject, so the trimmed name is kept as a string
    // of its own.
    names.emplace_back(db.currentObject.OBJECT.trimmed());
  }
  db.closeTable(cursor);
  return names;
}

void BM_SeekEqualDeepObject(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  // The keys are gathered before the timed loop, so the walk that collects them does not count
  // towards the seek time.
  const std::vector<std::string> names = allDesignations(db);
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursor, "DeepObject");
  std::size_t i = 0;
  for (auto _ : state) {
    // Keys are taken in DeepRADec order, not in the order of the index being searched, and start
    // over after the last one. The remainder needs at least one name in the table.
    db.seekEqual(cursor, {names[i++ % names.size()]});
    benchmark::DoNotOptimize(db.atEnd(cursor));
  }
}
BENCHMARK(BM_SeekEqualDeepObject);

void BM_SeekGreaterOrEqualStarsRightAsc(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursor, "RightAsc");
  double ra = 0;
  for (auto _ : state) {
    db.seekGreaterOrEqual(cursor, {ra});
    benchmark::DoNotOptimize(db.atEnd(cursor));
    // Stepping by 0.377 and wrapping at 24 keeps the key in range and varies it from round to
    // round: 23.751 is followed by 0.128, not by 0.
    ra = ra + 0.377 < 24 ? ra + 0.377 : ra + 0.377 - 24;
  }
}
BENCHMARK(BM_SeekGreaterOrEqualStarsRightAsc);

void BM_SeekGreaterOrEqualDeepConstMag(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursor, "DeepConstMag");
  const char* constellations[] = {"And", "Ori", "Sgr", "UMa", "Vir", "Cyg", "Cen", "Ser2"};
  std::size_t i = 0;
  for (auto _ : state) {
    // The two values are the leading keys of the index. The 8 must equal the number of entries in
    // constellations, or the index would run past the array or leave entries out.
    db.seekGreaterOrEqual(cursor, {constellations[i++ % 8], 60});
    benchmark::DoNotOptimize(db.atEnd(cursor));
  }
}
BENCHMARK(BM_SeekGreaterOrEqualDeepConstMag);

void BM_MoveNextDeepRADec(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursor, "DeepRADec");
  db.moveFirst(cursor);
  for (auto _ : state) {
    db.moveNext(cursor);
    // A step from the end stays at the end, so without this restart later iterations would time
    // steps that go nowhere. The restart itself is timed too, once per pass.
    if (db.atEnd(cursor)) db.moveFirst(cursor);
  }
}
BENCHMARK(BM_MoveNextDeepRADec);

void BM_MoveNextAndRetrieveStarsRightAsc(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursor, "RightAsc");
  db.moveFirst(cursor);
  for (auto _ : state) {
    // Retrieving at the end raises an error, so the record is read before the step, and the wrap
    // below puts the cursor back on a record for the next iteration.
    db.retrieve(cursor);
    db.moveNext(cursor);
    if (db.atEnd(cursor)) db.moveFirst(cursor);
  }
}
BENCHMARK(BM_MoveNextAndRetrieveStarsRightAsc);

// One walk of every deep-sky object, each retrieved, as the plotter does.
void BM_FullWalkDeepRADec(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  const TableCursor cursor = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursor, "DeepRADec");
  std::int64_t records = 0;
  for (auto _ : state) {
    for (db.moveFirst(cursor); !db.atEnd(cursor); db.moveNext(cursor)) {
      db.retrieve(cursor);
      ++records;
    }
  }
  // kAvgIterations divides the total by the iteration count: three walks of 1000 records count
  // 3000 and are reported as 1000.
  state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullWalkDeepRADec)->Unit(benchmark::kMillisecond);

// A whole look-up by key: open, select the index, seek, retrieve, close.
void BM_OpenSeekRetrieveClose(benchmark::State& state) {
  if (!catalogueBuilt(state)) return;
  CatalogueDb db(NOCTAVEL_DATA_DIR);
  for (auto _ : state) {
    const TableCursor cursor = db.openTable("stardata.dbf", "Stars");
    db.setIndex(cursor, "Hdcat");
    // The key has to exist in the table, because a seek without a match leaves the cursor at the
    // end and the retrieve would throw.
    db.seekEqual(cursor, {39801});
    db.retrieve(cursor);
    // This drops the cursor but not the database connection, so only the first iteration pays for
    // opening the file and checking the table.
    db.closeAllTables();
  }
}
BENCHMARK(BM_OpenSeekRetrieveClose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace noctavel
