#include "chart/sky_picker.h"

#include <cmath>
#include <string>

#include "common/errors.h"
#include "common/number_text.h"
#include "scopes/memory_image.h"

namespace noctavel {

namespace {

constexpr int kLeftButton = 1;
constexpr int kMiddleButton = 4;
constexpr int kPointerLowestRow = 370;
constexpr double kAbandonedRa = 5.0;
constexpr int kReadoutRow = 55;

bool insideExitBox(int x, int y) { return y > 355 && y < 370 && x > 277 && x < 347; }

void showMaps(const SkyPickerInputs& in) {
  Screen& screen = in.screen;
  screen.setTextRows(60);
  in.window.rowFactor = 1;
  screen.mouseSetRange(MouseAxis::Vertical, 0, kPointerLowestRow);
  clearScreen(screen, 0);
  const ImageBlock top = readMemoryImage(in.directory.require("GRAPHIC5.GRP"), planisphere::kPictureLimit);
  screen.putImage(0, 0, top, PutMode::Replace);
  const ImageBlock bottom = readMemoryImage(in.directory.require("GRAPHIC6.GRP"), planisphere::kPictureLimit);
  screen.putImage(0, planisphere::kHalfHeight, bottom, PutMode::Replace);
  screen.mouseShow();
}

void drawExitBox(Screen& screen) {
  const std::string rule(8, '\xCD');
  screen.printAt(45, 35, "\xC9" + rule + "\xBB");
  screen.printAt(46, 35, "\xBA  Exit  \xBA");
  screen.printAt(47, 35, "\xC8" + rule + "\xBC");
}

void setChartCentre(ChartView& chart, PickedCentre centre) {
  // The stereographic chart is placed by its western edge, an hour west of
  // the picked hour.
  double ra = centre.hour - 1;
  if (ra == 12) ra = 12.0001;
  chart.chartRa = chart.chartRaDrawn = ra;
  chart.chartDec = centre.dec;
  chart.fieldChosen = false;
}

// Writes the readout only when it changes, so a pointer at rest leaves the
// program idle.
void showReadout(Screen& screen, PickedCentre centre, std::string& shown) {
  const std::string ra = "R.A. " + numberText(centre.hour) + " ";
  const std::string dec = "Dec " + numberText(centre.dec) + " " + "   ";
  if (ra + dec == shown) return;
  shown = ra + dec;
  screen.setCursor(kReadoutRow, 5);
  screen.printAtCursor(ra);
  screen.setCursor(kReadoutRow, 20);
  screen.printAtCursor(dec);
}

void resetCentre(ChartView& chart) {
  chart.chartRa = kAbandonedRa;
  chart.chartDec = 0;
  chart.fieldChosen = false;
}

void abandonChoice(const SkyPickerInputs& in) {
  in.screen.mouseHide();
  resetCentre(in.chart);
  in.requests.plotWithoutPrompt = 0;
  clearScreen(in.screen, 0);
}

struct PickerEnd {
  bool leftClick = false;  // otherwise the middle button
  int x = 0, y = 0;
};

// Follows the pointer until a button ends the choice.
PickerEnd followPointer(const SkyPickerInputs& in) {
  Screen& screen = in.screen;
  PointerState pointer = in.pointer;
  PickedCentre centre;
  std::string readout;
  // The press that opened the picker may still be held; a pick needs a
  // press made on the maps.
  bool leftReleased = false;
  while (true) {
    screen.pollPoint();
    screen.mousePoll(pointer);
    if (pointer.buttons & kLeftButton) {
      if (leftReleased) return {true, pointer.x, pointer.y};
    } else {
      leftReleased = true;
    }
    if (pointer.buttons & kMiddleButton) return {false, pointer.x, pointer.y};
    if (pointer.y > planisphere::kLastActiveRow) continue;
    // On the dividing column the previous reading stands.
    if (const auto sky = skyFromPlanispherePixel(pointer.x, pointer.y)) centre = roundPickedPosition(*sky);
    setChartCentre(in.chart, centre);
    showReadout(screen, centre, readout);
  }
}

}  // namespace

PickedCentre roundPickedPosition(SkyPosition position) {
  const double dec = std::fabs(position.dec) > 75 ? std::trunc(position.dec * 10) / 10
                                                  : std::trunc(position.dec / 10) * 10;
  return {std::nearbyint(position.ra), static_cast<float>(dec)};
}

void pickSkyCentre(const SkyPickerInputs& in) {
  try {
    showMaps(in);
    drawExitBox(in.screen);
    const PickerEnd end = followPointer(in);
    if (!end.leftClick || insideExitBox(end.x, end.y)) {
      abandonChoice(in);
      return;
    }
    in.screen.mouseHide();
    in.requests.plotWithoutPrompt = 1;
  } catch (const ContinueAtChartCentre&) {
    // Esc: the centre the pointer happened to pass last is no choice.
    resetCentre(in.chart);
    throw;
  }
}

}  // namespace noctavel
