#include "search/object_lookup.h"

#include <string>

#include "common/blanks.h"
#include "common/text_case.h"
#include "screen/input_line.h"
#include "screen/window.h"
#include "search/finder_chart.h"
#include "search/information_pages.h"

namespace noctavel {

namespace {

constexpr int kPromptSlot = 4;
constexpr int kTextInput = 3;

// Nothing found or nothing typed: the prompt window goes and the menu waits.
LookupOutcome giveUp(Program& program) {
  program.catalogue.closeAllTables();
  program.shell.plotWithoutPrompt = 0;
  program.saveUnder.restore(program.screen, kSaveUnderFiles[kPromptSlot], program.window.frame.left,
                            program.window.frame.top);
  program.screen.mouseShow();
  return LookupOutcome::Stay;
}

}  // namespace

std::string normaliseObjectName(std::string_view typed) {
  std::string name = upperCase(trimmed(typed));
  if (name.starts_with("NGC") && (name.size() == 3 || name[3] != ' ')) name = "NGC " + name.substr(3);
  if (name.size() >= 2 && name[0] == 'M' && name[1] == ' ') name.erase(1, 1);
  return name;
}

ObjectMatch findObject(CatalogueDb& db, TableCursor deep, std::string_view name) {
  struct Step {
    const char* index;
    bool exact;
    ObjectMatch match;
  };
  static constexpr Step kSteps[] = {
      {"DeepObject", true, ObjectMatch::Designation},
      {"DeepAka", true, ObjectMatch::AlternativeName},
      {"DeepAka", false, ObjectMatch::NextAlternativeName},
      {"DeepObject", false, ObjectMatch::NextDesignation},
  };
  for (const Step& step : kSteps) {
    db.setIndex(deep, step.index);
    if (step.exact) db.seekEqual(deep, {name});
    else db.seekGreaterOrEqual(deep, {name});
    if (!db.atEnd(deep)) {
      db.retrieve(deep);
      return step.match;
    }
  }
  return ObjectMatch::None;
}

LookupOutcome lookUpObject(Program& program, SearchSession& session) {
  Screen& screen = program.screen;
  CatalogueDb& db = program.catalogue;
  WindowState& window = program.window;

  db.closeTable(session.deep);
  session.deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(session.deep, "DeepObject");

  selectCaptureSlot(window, kPromptSlot);
  drawDialogWindow(screen, window, program.saveUnder, {35, 2, 65, 7}, 0, 2);
  screen.setCursor(4, 51);
  screen.printAt(4, 39, "Object name?");
  std::string field(14, ' ');
  inputLine(screen, kTextInput, field, 4, 51);

  const std::string name = normaliseObjectName(field);
  if (name.empty()) return giveUp(program);
  if (findObject(db, session.deep, name) == ObjectMatch::None) {
    screen.printAt(5, 37, "Object not found");
    delaySeconds(screen, 1.5f);
    return giveUp(program);
  }
  showObjectWindowPage(program);
  askObjectFinder(program);
  return LookupOutcome::Leave;
}

}  // namespace noctavel
