#pragma once
// A telescope panel while the telescope views are drawn: which panel, its
// field and orientation, its projection, and the circle its stars must fall
// in; plus the mirroring and circle test every plotted point goes through.

#include <string>
#include <string_view>

#include "chart/field_view.h"
#include "chart/projection_constants.h"

namespace noctavel {

enum class PanelCode { Finder = 1, MainStereographic = 2, MainPolar = 3 };

struct FieldPanel {
  PanelCode code = PanelCode::Finder;
  std::string orientation;         // the finder's text for code 1, the main scope's otherwise
  FieldView view;                  // the projection about the field centre
  PixelPoint circleCentre;         // the view's centre: (500, 100) for codes 1 and 2, (500, 300) for code 3
};

// A panel with its orientation text and circle centre chosen by its code;
// the caller fills in the projection it draws with, which holds the field.
FieldPanel makeFieldPanel(PanelCode code, float fieldDegrees, std::string_view finderOrientation,
                          std::string_view mainOrientation);

// What an orientation text asks for: an "r" reverses left and right, an "i"
// inverts top and bottom, in either letter case.
// Asked for every star a view draws: a plain look along the few letters.
inline bool orientationHas(std::string_view orientation, char letter) {
  for (char c : orientation) {
    if (c == letter || c == letter - 'a' + 'A') return true;
  }
  return false;
}
inline bool orientationReverses(std::string_view orientation) { return orientationHas(orientation, 'r'); }
inline bool orientationInverts(std::string_view orientation) { return orientationHas(orientation, 'i'); }

// Mirrors a panel point as the telescope shows the sky, about the view's
// centre: a reversing orientation makes x 1000 - x, an inverting one makes y
// 200 - y (600 - y for code 3). Code 2 points are mirrored before their
// 200-pixel shift.
PixelPoint orientFieldPoint(PanelCode code, PixelPoint point, std::string_view finderOrientation,
                            std::string_view mainOrientation);

// True when (x, y) lies beyond the field circle around (cx, cy): squared
// distance above 9000, a radius of about 94.9 pixels; on the limit is inside.
inline bool outsideFieldCircle(int x, int y, int cx, int cy) {
  const float dx = static_cast<float>(x) - static_cast<float>(cx);
  const float dy = static_cast<float>(y) - static_cast<float>(cy);
  return dx * dx + dy * dy > 9000.0f;
}
inline constexpr double kFieldCircleRadius = 94.8683;  // the square root of 9000

}  // namespace noctavel
