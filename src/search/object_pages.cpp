// The object pages: the panel page after a click on a plotted object or a
// telescope-view redraw, and the window page after a search.

#include <string>
#include <string_view>
#include <vector>

#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_wrap.h"
#include "scopes/telescope_panel.h"
#include "search/coordinates_line.h"
#include "search/information_pages.h"
#include "search/object_fields.h"
#include "search/object_page_lines.h"
#include "search/sky_line.h"

namespace noctavel {

namespace {

constexpr int kWindowColumn = 13;
constexpr std::size_t kWindowTextWidth = 62;  // from the text column to the window's right frame

}  // namespace

void showObjectPanelPage(Screen& screen, const PageRecords& pages) {
  if (pages.selection.kind == 0) return;
  DeepRecord& object = pages.catalogue.currentObject;
  pages.selection.pageJustShown = 1;
  blankInformationText(screen);

  blankFieldsFromFirstDash(object);
  const ObjectPageLines lines = objectPageLines(object, pages.constellations);
  const int c = kInformationColumn;
  screen.printAt(47, c, lines.name);
  screen.printAt(48, c, lines.aka);
  screen.setTextColour(15, screen.textBackground());
  screen.printAt(49, c, lines.type);
  screen.printAt(50, c, lines.objectClass);
  screen.printAt(51, c, lines.position);
  screen.printAt(52, c, lines.magnitudeAndSize);
  screen.printAt(53, c, lines.constellation);
  screen.printAt(54, c, skyLineOf(pages.sky, {object.RA, object.DEC}));
  const std::vector<std::string> description = panelDescription(lines.description);
  for (size_t k = 0; k < description.size(); ++k) screen.printAt(55 + static_cast<int>(k), c, description[k]);
}

void showObjectWindowPage(const ScreenWindows& windows, const PageRecords& pages) {
  Screen& screen = windows.screen;
  WindowState& window = windows.window;
  DeepRecord& object = pages.catalogue.currentObject;
  pages.selection.kind = 1;

  window.saveUnderSlot = 6;
  drawDialogWindow(screen, window, windows.saveUnder, {10, 9, 75, 21}, 14, 1);

  const int c = kWindowColumn;
  screen.printAt(12, c, "Object Name " + rightTrimmed(object.OBJECT.view()));
  blankFieldsFromFirstDash(object);
  screen.printAt(13, c, "Also known as " + rightTrimmed(object.AKA.view()));
  screen.printAt(14, c, "Object Type: " + rightTrimmed(object.TYPE.view()) + "    Class: " + rightTrimmed(object.CLASS.view()));
  screen.setCursor(15, c);
  screen.printAt(15, c, coordinatesLine(object.RA, object.DEC, NearZeroMinus::Spaced));
  const std::string magnitude = object.MAG == kUnknownMagnitude ? std::string() : trimmed(objectMagnitudeText(object));
  screen.setCursor(16, c);
  screen.printAt(16, c, "Object Magnitude: " + magnitude + "    Object Size: " + rightTrimmed(object.SIZE.view()));
  screen.setCursor(17, c);
  screen.printAt(17, c, "Located in " + objectConstellationName(object, pages.constellations));
  screen.setCursor(18, c);
  const std::vector<std::string> description =
      wrapText("Description as follows: " + rightTrimmed(object.DESCR.view()), kWindowTextWidth, 2);
  for (size_t k = 0; k < description.size(); ++k) screen.printAt(18 + static_cast<int>(k), c, description[k]);
  // Row 20 is the finder question's, and the description may take row 19:
  // the sky goes in the free row above the name.
  screen.printAt(11, c, skyLineOf(pages.sky, {object.RA, object.DEC}));
}

}  // namespace noctavel
