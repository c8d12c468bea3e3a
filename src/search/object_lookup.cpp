#include "search/object_lookup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "catalogue/name_keys.h"
#include "common/blanks.h"
#include "screen/input_line.h"
#include "screen/window.h"
#include "search/body_lookup.h"
#include "search/finder_chart.h"
#include "search/information_pages.h"
#include "search/name_field.h"

namespace noctavel {

namespace {

constexpr int kPromptSlot = 4;
constexpr int kTextInput = 3;

// Nothing found or nothing typed: the prompt window goes and the menu waits.
LookupOutcome giveUp(const SearchInputs& search) {
  const ScreenWindows& windows = search.windows;
  search.pages.catalogue.closeAllTables();
  search.requests.plotWithoutPrompt = 0;
  windows.saveUnder.restore(windows.screen, kSaveUnderFiles[kPromptSlot], windows.window.frame.left,
                            windows.window.frame.top);
  windows.screen.mouseShow();
  return LookupOutcome::Stay;
}

}  // namespace

namespace {

// One object whose name begins with the typed one, by its best such name.
struct Candidate {
  std::string object;
  bool exact = false;       // a name equal to the typed one
  std::size_t nameLength = 0;  // of its shortest name that begins with it
  std::size_t order = 0;    // of its first such name in name order
};

bool isMessier(std::string_view object) {
  return object.size() > 1 && object[0] == 'M' &&
         object.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// Every object with a name beginning with the key, in name order.
std::vector<Candidate> candidatesFor(CatalogueDb& db, const std::string& key) {
  std::vector<Candidate> candidates;
  std::unordered_map<std::string, std::size_t> byObject;  // where each object stands in `candidates`
  const TableCursor names = db.openTable("stardata.dbf", "DeepName");
  db.setIndex(names, "Name");
  for (db.seekGreaterOrEqual(names, {key}); !db.atEnd(names); db.moveNext(names)) {
    db.retrieve(names);
    const std::string_view name = db.currentDeepName.NAME.trimmed();
    if (!name.starts_with(key)) break;
    const std::string object(db.currentDeepName.OBJECT.trimmed());
    const auto [at, isNew] = byObject.try_emplace(object, candidates.size());
    if (isNew) {
      candidates.push_back({object, name == key, name.size(), candidates.size()});
    } else {
      Candidate& known = candidates[at->second];
      known.exact = known.exact || name == key;
      known.nameLength = std::min(known.nameLength, name.size());
    }
  }
  db.closeTable(names);
  return candidates;
}

}  // namespace

ObjectMatch findObject(CatalogueDb& db, TableCursor deep, std::string_view typed) {
  const std::string key = nameKey(trimmed(typed));
  if (key.empty()) return ObjectMatch::None;
  std::vector<Candidate> candidates = candidatesFor(db, key);
  if (candidates.empty()) return ObjectMatch::None;
  // An exact name first, then Messier objects, then the name nearest to the
  // typed one (fewest letters more: "Crab" is the Crab Nebula before the
  // Crab Globular Cluster), then the brightest where every magnitude among
  // them is known (the Flame Nebula is NGC 2024, whose magnitude is not,
  // rather than IC 434 of the same name); name order last.
  const auto rank = [](const Candidate& c) { return std::make_tuple(!c.exact, !isMessier(c.object), c.nameLength); };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });
  db.setIndex(deep, "DeepObject");
  std::optional<DeepRecord> first, brightest;
  bool everyMagnitudeKnown = true;
  for (const Candidate& candidate : candidates) {
    if (rank(candidate) != rank(candidates.front())) break;
    db.seekEqual(deep, {candidate.object});
    if (db.atEnd(deep)) continue;  // every name has its object, unless the file is damaged
    DeepRecord object;
    db.retrieve(deep, object);
    everyMagnitudeKnown = everyMagnitudeKnown && object.MAG != kUnknownMagnitude;
    if (!first) first = object;
    if (!brightest || object.MAG < brightest->MAG) brightest = object;
  }
  const std::optional<DeepRecord>& best = everyMagnitudeKnown ? brightest : first;
  if (!best) return ObjectMatch::None;
  db.seekEqual(deep, {best->OBJECT.trimmed()});  // the cursor stays on the object shown
  db.retrieve(deep);
  // Every candidate of the first rank is exact, or none is.
  return candidates.front().exact ? ObjectMatch::Name : ObjectMatch::BeginningOfName;
}

LookupOutcome lookUpObject(const SearchInputs& search, SearchSession& session) {
  Screen& screen = search.windows.screen;
  CatalogueDb& db = search.pages.catalogue;
  WindowState& window = search.windows.window;

  db.closeTable(session.deep);
  session.deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(session.deep, "DeepObject");

  selectCaptureSlot(window, kPromptSlot);
  // Wide enough for the field to end at the frame.
  drawDialogWindow(screen, window, search.windows.saveUnder, {12, 2, 68, 7}, 0, 2);
  screen.setCursor(4, 28);
  screen.printAt(4, 16, "Object name?");
  std::string field(kNameFieldLength, ' ');
  inputLine(screen, kTextInput, field, 4, 28);

  if (trimmed(field).empty()) return giveUp(search);
  if (const auto body = bodyByName(field)) return lookUpBody(search, *body);
  if (findObject(db, session.deep, field) == ObjectMatch::None) {
    screen.printAt(5, 14, "Object not found");
    delaySeconds(screen, 1.5f);
    return giveUp(search);
  }
  showObjectWindowPage(search.windows, search.pages);
  askObjectFinder(search);
  return LookupOutcome::Leave;
}

}  // namespace noctavel
