#include "shell/observing_list_keys.h"

#include "common/blanks.h"
#include "common/errors.h"
#include "scopes/telescope_panel.h"
#include "shell/control_loop.h"
#include "shell/sky_instant.h"

namespace noctavel {

namespace {

void informationMessage(Screen& screen, const std::string& text) {
  screen.setTextColour(15, 1);
  blankInformationText(screen);
  screen.printAt(48, 4, "  " + text.substr(0, 44));
}

}  // namespace

ObservingList& observingListOf(Program& program) {
  if (!program.observingListRead) {
    program.observingListRead = true;
    if (const auto file = program.directory.find(kObservingListFile)) {
      std::vector<std::string> problems;
      try {
        program.observingList = readObservingList(*file, problems);
      } catch (const RuntimeError&) {
        // A damaged list is left on disk as it is; the run starts an empty one
        // and writes it only when the user changes it.
      }
    }
  }
  return program.observingList;
}

ListWindowInputs listWindowInputsOf(Program& program) {
  ListWindowInputs inputs{ScreenWindows{program.screen, program.window, program.saveUnder},
                          program.catalogue,
                          program.constellations,
                          program.site,
                          skyInstantOf(program),
                          program.directory,
                          observingListOf(program),
                          program.listWindow,
                          program.chart,
                          program.requests,
                          program.selection,
                          program.selectedBody,
                          {}};
  if (program.activities.printNight) inputs.printNight = [&program] { program.activities.printNight(program); };
  return inputs;
}

std::string selectedTargetName(Program& program) {
  CatalogueDb& db = program.catalogue;
  switch (program.selection.kind) {
    case 1: return trimmed(db.currentObject.OBJECT.view());
    case 2: {
      const std::string name = trimmed(db.currentStarName.NAME.view());
      if (db.currentStarName.HDCAT == db.currentStar.HDNUM && !name.empty() && name.rfind("Henry Draper", 0) != 0)
        return name;
      return db.currentStar.HDNUM > 0 ? "HD " + std::to_string(db.currentStar.HDNUM) : std::string();
    }
    case 3: return std::string(bodyName(program.selectedBody));
    default: return "";
  }
}

void addSelectedToList(Program& program) {
  const std::string name = selectedTargetName(program);
  if (name.empty()) {
    informationMessage(program.screen, "Nothing selected to add to the list");
    return;
  }
  ObservingList& list = observingListOf(program);
  if (!addTarget(list, name)) {
    informationMessage(program.screen, name + " is on the list already");
    return;
  }
  saveObservingList(program.directory.fileFor(kObservingListFile), list);
  informationMessage(program.screen, "Added " + name + " to the list");
}

void openListWindow(Program& program) {
  Screen& screen = program.screen;
  screen.mouseHide();
  program.window.windowShadow = 0;
  runListWindow(listWindowInputsOf(program));
  screen.mouseShow();
  if (program.requests.plotWithoutPrompt != 0) chartCentreStep(program, true);
}

void stepListChart(Program& program, int step) {
  if (!program.listWindow.charted) return;
  if (stepListTarget(listWindowInputsOf(program), step)) chartCentreStep(program, true);
}

}  // namespace noctavel
