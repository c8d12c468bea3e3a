#include "search/object_lookup.h"

#include <string>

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

ObjectMatch findObject(CatalogueDb& db, TableCursor deep, std::string_view typed) {
  const std::string key = nameKey(trimmed(typed));
  if (key.empty()) return ObjectMatch::None;
  const TableCursor names = db.openTable("stardata.dbf", "DeepName");
  db.setIndex(names, "Name");
  db.seekEqual(names, {key});
  ObjectMatch match = ObjectMatch::Name;
  if (db.atEnd(names)) {
    db.seekGreaterOrEqual(names, {key});
    match = ObjectMatch::BeginningOfName;
  }
  if (!db.atEnd(names)) db.retrieve(names);
  const bool found = !db.atEnd(names) && db.currentDeepName.NAME.trimmed().starts_with(key);
  db.closeTable(names);
  if (!found) return ObjectMatch::None;
  db.setIndex(deep, "DeepObject");
  db.seekEqual(deep, {db.currentDeepName.OBJECT.trimmed()});
  if (db.atEnd(deep)) return ObjectMatch::None;  // every name has its object, unless the file is damaged
  db.retrieve(deep);
  return match;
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
