// Fuzz target: a typed search text, as the object and star look-ups and
// --target take it, on the real catalogue (opened once).
#include <cstdint>
#include <string>

#include "catalogue/catalogue_db.h"
#include "common/errors.h"
#include "common/text_case.h"
#include "search/object_lookup.h"
#include "search/star_lookup.h"
#include "sky/solar_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  static CatalogueDb db{std::filesystem::path(NOCTAVEL_FUZZ_DATA_DIR)};
  const std::string typed(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 256));
  try {
    bodyByName(typed);
    const TableCursor deep = db.openTable("stardata.dbf", "Deep");
    findObject(db, deep, typed);
    db.closeAllTables();
    const TableCursor names = db.openTable("stardata.dbf", "StarName");
    if (const auto match = matchStar(db, names, upperCase(trimmed(typed)))) loadMatchedStar(db, *match);
  } catch (const RuntimeError&) {
    // A text the catalogue has no answer for is the look-up's to say; an
    // error is allowed, a crash is not.
  }
  db.closeAllTables();
  return 0;
}
