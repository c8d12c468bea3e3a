// The object pages: the panel page after a click on a plotted object or a
// telescope-view redraw, and the window page after a search.

#include "common/blanks.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"
#include "search/coordinates_line.h"
#include "search/information_pages.h"
#include "search/object_fields.h"

namespace noctavel {

namespace {

constexpr int kWindowColumn = 13;

std::string magnitudeText(const DeepRecord& object) {
  return numberText(static_cast<float>(object.MAG) / 10.0f);
}

}  // namespace

void showObjectPanelPage(Program& program) {
  if (program.shell.selectedObjectKind == 0) return;
  Screen& screen = program.screen;
  DeepRecord& object = program.catalogue.currentObject;
  program.shell.pageJustShown = 1;
  blankInformationText(screen);

  blankFieldsFromFirstDash(object);
  const int c = kInformationColumn;
  screen.printAt(47, c, "Object Name: " + rightTrimmed(object.OBJECT.view()));
  screen.printAt(48, c, "AKA " + rightTrimmed(object.AKA.view()));
  screen.setTextColour(15, screen.textBackground());
  screen.printAt(49, c, "Object Type: " + rightTrimmed(object.TYPE.view()));
  screen.printAt(50, c, "Object Class: " + rightTrimmed(object.CLASS.view()));
  screen.printAt(51, c, coordinatesLine(object.RA, object.DEC, NearZeroMinus::Tight));
  if (object.MAG != kUnknownMagnitude) screen.printAt(52, c, rightTrimmed("Object Magnitude: " + magnitudeText(object)));
  screen.printAt(53, c, "Object Size: " + rightTrimmed(object.SIZE.view()));
  screen.printAt(54, c, "Located in " + objectConstellationName(object, program.constellations));
  screen.printAt(55, c, "Description is as follows: ");
  screen.printAt(56, c, rightTrimmed(object.DESCR.view()));
}

void showObjectWindowPage(Program& program) {
  Screen& screen = program.screen;
  WindowState& window = program.window;
  DeepRecord& object = program.catalogue.currentObject;
  program.shell.selectedObjectKind = 1;

  window.saveUnderSlot = 6;
  drawDialogWindow(screen, window, program.saveUnder, {10, 9, 75, 21}, 14, 1);

  const int c = kWindowColumn;
  screen.printAt(12, c, "Object Name " + rightTrimmed(object.OBJECT.view()));
  blankFieldsFromFirstDash(object);
  screen.printAt(13, c, "Also known as " + rightTrimmed(object.AKA.view()));
  screen.printAt(14, c, "Object Type: " + rightTrimmed(object.TYPE.view()) + "    Class: " + rightTrimmed(object.CLASS.view()));
  screen.setCursor(15, c);
  screen.printAt(15, c, coordinatesLine(object.RA, object.DEC, NearZeroMinus::Spaced));
  const std::string magnitude = object.MAG == kUnknownMagnitude ? std::string() : trimmed(magnitudeText(object));
  screen.setCursor(16, c);
  screen.printAt(16, c, "Object Magnitude: " + magnitude + "    Object Size: " + rightTrimmed(object.SIZE.view()));
  screen.setCursor(17, c);
  screen.printAt(17, c, "Located in " + objectConstellationName(object, program.constellations));
  screen.setCursor(18, c);
  screen.printAt(18, c, "Description as follows: " + rightTrimmed(object.DESCR.view()));
}

}  // namespace noctavel
