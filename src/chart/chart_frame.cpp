#include "chart/chart_frame.h"

#include <string>


namespace noctavel {

namespace {

// Builds a string from character codes above 127, which are the box-drawing characters of the PC
// character set.
std::string glyphs(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

// A double-lined frame split into four cells by double lines. The single pixels set to the
// background colour 1 open the lines where they meet, so that the gaps between the double lines
// run into each other. They must therefore come after the lines.
void drawMenuPanel(Screen& screen) {
  screen.drawLine(414, 415, 544, 455, 1, LineShape::FilledBox);
  screen.drawLine(417, 417, 542, 453, 15, LineShape::Box);
  screen.drawLine(419, 419, 540, 451, 15, LineShape::Box);
  screen.drawLine(480, 420, 480, 450, 15);
  screen.drawLine(482, 420, 482, 450, 15);
  screen.setPixel(481, 419, 1);
  screen.setPixel(481, 451, 1);
  screen.drawLine(420, 434, 539, 434, 15);
  screen.drawLine(420, 436, 539, 436, 15);
  for (auto [x, y] : {std::pair{481, 434}, {481, 436}, {480, 435}, {482, 435}}) screen.setPixel(x, y, 1);
}

// Sets no colour of its own; the caller chooses it first.
void drawExitBox(Screen& screen) {
  screen.printAt(55, 72, glyphs({201, 205, 205, 205, 205, 187}));
  screen.printAt(56, 72, glyphs({186}) + "Exit" + glyphs({186}));
  screen.printAt(57, 72, glyphs({200, 205, 205, 205, 205, 188}));
}

void drawLegendBar(Screen& screen, const DeepTypeToggle& toggle) {
  screen.printAt(58, 1, glyphs({201}));
  screen.printAt(58, 79, glyphs({187}));
  screen.printAt(59, 1, glyphs({186}));
  screen.printAt(59, 79, glyphs({186}));
  for (int column = 2; column <= 78; ++column) {
    screen.printAt(59, column, " ");
    screen.printAt(58, column, glyphs({205}));
    screen.printAt(60, column, glyphs({205}));
  }
  screen.printAt(60, 1, glyphs({200}));
  screen.printAt(60, 79, glyphs({188}));
  screen.printAt(59, 70, glyphs({186}));
  screen.printAt(60, 70, glyphs({202}));
  screen.printAt(58, 70, glyphs({203}));
  screen.setTextColour(15, 1);
  screen.printAt(59, 72, "REPLOT");
  for (int k = 1; k <= 7; ++k) {
    const bool shown = toggle[k] == k;
    screen.setTextColour(shown ? 14 : 8, 1);
    screen.printAt(59, kLegend[k - 1].column, kLegend[k - 1].name);
  }
  screen.setTextColour(14, 1);
}

}  // namespace

void drawChartFrame(Screen& screen, const ChartFrameInputs& frame) {
  // Cleared to cyan and then flood-filled dark grey from (362, 336) with a
  // dark-grey border: the fill reaches every pixel, so the screen is simply
  // dark grey.
  screen.fillScreen(8);
  screen.setTextRows(60);
  frame.window.rowFactor = 1;
  screen.setPaletteEntry(10, 0x55, 0x55, 0xFF);
  screen.mouseReset();
  screen.mouseSetRange(MouseAxis::Horizontal, 0, 630);
  screen.mouseSetRange(MouseAxis::Vertical, 0, 465);
  screen.setPlainTextColour(14);

  screen.drawLine(0, 9, 350, 333, 11, LineShape::Box);
  screen.drawLine(1, 10, 349, 332, 0, LineShape::FilledBox);

  drawTelescopePanel(screen, frame.panel);
  screen.setTextColour(15, 8);
  screen.printAt(1, 50, "FINDER");
  screen.printAt(2, 50, "SCOPE ");
  screen.printAt(26, 50, "MAIN ");
  screen.printAt(27, 50, "SCOPE");

  drawMenuPanel(screen);
  screen.setTextColour(15, 1);
  drawExitBox(screen);
  drawObjectInformationBox(screen);
  screen.printAt(54, 54, "Scopes");
  screen.printAt(54, 62, "Search");
  screen.printAt(56, 54, "Plot");
  screen.printAt(56, 62, "Sky");
  drawLegendBar(screen, frame.deepTypeToggle);
  screen.setTextColour(11, 1);
}

void handleLegendClick(Screen& screen, DeepTypeToggle& toggle, float scopeViewSelector,
                       const std::function<void(bool polar)>& replot, int x) {
  delaySeconds(screen, 0.2f);
  screen.setTextColour(14, 1);
  for (int k = 1; k <= 7; ++k) {
    const LegendEntry& entry = kLegend[k - 1];
    if (x < entry.firstX || x > entry.lastX) continue;
    screen.mouseHide();
    const bool shown = toggle[k] == k;
    screen.setTextColour(shown ? 8 : 14, 1);
    screen.printAt(59, entry.column, entry.name);
    toggle[k] = static_cast<std::int16_t>(shown ? 0 : k);
    screen.mouseShow();
    screen.setTextColour(11, 1);
    return;
  }
  if (x >= kReplotFirstX && x <= kReplotLastX) {
    screen.mouseHide();
    const float selector = scopeViewSelector;
    if (replot && (selector == 2.0f || selector == 1.0f)) replot(selector == 1.0f);
  }
  screen.mouseShow();
  screen.setTextColour(11, 1);
}

}  // namespace noctavel
