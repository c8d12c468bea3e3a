#include "scopes/telescope_panel.h"

#include <cctype>
#include <cmath>
#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "scopes/panel_picture_cache.h"
#include "scopes/page_selection.h"

namespace noctavel {

namespace {

constexpr int kLegendX = 633;
constexpr int kLabelColumn = 75;
const std::string kDegreeSign(1, static_cast<char>(248));

void drawPictures(Screen& screen, const TelescopePanelInputs& panel) {
  const ImageBlock& picture = panelPicture(panel.picture, panel.directory.require("scopes.grh"));
  screen.putImage(380, 0, picture, PutMode::Replace);
  screen.putImage(380, 201, picture, PutMode::Replace);
}

void drawLegendDiscs(Screen& screen) {
  const int radii[] = {5, 4, 3, 2, 1};
  for (int i = 0; i < 5; ++i) {
    const int y = 316 + 16 * i;
    screen.drawCircle(kLegendX, y, radii[i], 14);
    // The fill starts at the centre and is bounded by colour 14, so the circle in that colour has
    // to be drawn first.
    screen.floodFill(kLegendX, y, 14, 14);
  }
  // The discs end at y = 316 + 16 * 4 = 380; one more step of 16 gives 396 for this single-pixel
  // mark.
  screen.setPixel(kLegendX, 396, 14);
}

void reprintSelectedStar(Screen& screen, const SelectedStarLines& star) {
  screen.printAt(48, 3, star.nameLine);
  screen.printAt(49, 3, star.designationLine);
  screen.printAt(50, 3, star.positionLine);
  screen.printAt(51, 3, star.magnitudeLine);
  if (const auto distance = distanceLine(star.parallax)) screen.printAt(52, 3, *distance);
  if (star.companionSeparation > 0) screen.printAt(54, 3, star.companionLine);
  screen.printAt(53, 3, star.spectralLine);
  screen.printAt(55, 3, star.skyLine);
}

// The frame takes five rows from top and columns 74 to 80: top = 25 covers rows 25 to 29, with 26
// to 28 for values. The horizontal lines start in column 74 as well, so the corners must be
// printed after them. The inside, columns 75 to 79, is blanked last.
void drawValueBox(Screen& screen, int top) {
  const std::string horizontal(6, static_cast<char>(196));
  screen.printAt(top, 74, horizontal);
  screen.printAt(top + 4, 74, horizontal);
  screen.printAt(top, 74, std::string(1, static_cast<char>(218)));
  screen.printAt(top, 80, std::string(1, static_cast<char>(191)));
  for (int row = top + 1; row <= top + 3; ++row) {
    screen.printAt(row, 74, std::string(1, static_cast<char>(179)));
    screen.printAt(row, 80, std::string(1, static_cast<char>(179)));
  }
  screen.printAt(top + 4, 74, std::string(1, static_cast<char>(192)));
  screen.printAt(top + 4, 80, std::string(1, static_cast<char>(217)));
  for (int row = top + 1; row <= top + 3; ++row) screen.printAt(row, 75, "     ");
}

// Under each instrument's name, when it is given by its optics: the
// magnification, and the main telescope's eyepiece in use, each within the
// six columns of the name.
void drawOpticsLabels(Screen& screen, const ScopeSetup& setup) {
  auto power = [](double x) { return withoutLeadingBlank(numberText(static_cast<float>(std::round(x)))) + "x"; };
  if (const auto finder = finderMagnification(setup)) screen.printAt(3, 50, power(*finder).substr(0, 6));
  if (const auto main = mainMagnification(setup)) {
    screen.printAt(28, 50, power(*main).substr(0, 6));
    const std::string eyepiece = withoutLeadingBlank(numberText(setup.mainOptics.eyepiece().focalLength)) + "mm";
    screen.printAt(29, 50, eyepiece.substr(0, 6));
  }
}

}  // namespace

// The filled box comes first because it would cover the two frames, each set two pixels further in
// than the shape before it.
void drawObjectInformationBox(Screen& screen) {
  screen.drawLine(5, 360, 410, 454, 1, LineShape::FilledBox);
  screen.drawLine(7, 362, 408, 452, 15, LineShape::Box);
  screen.drawLine(9, 364, 406, 450, 15, LineShape::Box);
}

void blankInformationText(Screen& screen, int width) {
  for (int row = kInformationFirstRow; row <= kInformationLastRow; ++row) {
    screen.printAt(row, kInformationColumn, std::string(static_cast<size_t>(width), ' '));
  }
}

void drawStarSizeLabels(Screen& screen, int m) {
  const float offset = static_cast<float>(m);
  std::string first = withoutLeadingBlank(numberText(offset + 0.5f));
  // A two-character text is a fraction without its zero: ".5" becomes "<0.5", while "1.5" is
  // printed as "<1.5".
  screen.printAt(40, kLabelColumn, (first.size() == 2 ? "<0" : "<") + first);
  const float steps[] = {1.5f, 2.5f, 3.5f, 4.5f};
  // Rows 42 to 48 in steps of two. The last of these labels shares its limit with the one on row
  // 50: m = 2 gives "<6.5" here and ">6.5" there.
  for (int i = 0; i < 4; ++i) screen.printAt(42 + 2 * i, kLabelColumn, "<" + withoutLeadingBlank(numberText(offset + steps[i])));
  screen.printAt(50, kLabelColumn, ">" + withoutLeadingBlank(numberText(offset + 4.5f)));
}

void drawTelescopePanel(Screen& screen, const TelescopePanelInputs& panel) {
  const ScopeSetup& setup = panel.setup;
  screen.setTextColour(15, 1);
  drawPictures(screen, panel);
  drawLegendDiscs(screen);

  screen.setTextColour(15, 8);
  drawStarSizeLabels(screen, panel.magnitudeOffset);
  drawObjectInformationBox(screen);
  blankInformationText(screen, 48);
  if (panel.selection.kind == 2 && panel.selection.pageJustShown == 1) reprintSelectedStar(screen, panel.selection.star);

  screen.setTextColour(15, 8);
  screen.printAt(1, 50, "FINDER");
  screen.printAt(2, 50, "SCOPE");
  screen.printAt(26, 50, "MAIN ");
  screen.printAt(27, 50, "SCOPE");
  drawOpticsLabels(screen, setup);

  screen.setTextColour(15, 1);
  drawValueBox(screen, 1);
  drawValueBox(screen, 25);
  screen.printAt(2, kLabelColumn, setup.finderField + kDegreeSign);
  screen.printAt(3, kLabelColumn, upperCase(setup.finderOrientation));
  screen.printAt(4, kLabelColumn, "ML" + numberText(setup.finderMagLimit));
  screen.printAt(27, kLabelColumn, upperCase(setup.mainOrientation));
  screen.printAt(26, kLabelColumn, setup.mainField + kDegreeSign);
  screen.printAt(28, kLabelColumn, "ML" + numberText(setup.mainMagLimit));
}

}  // namespace noctavel
