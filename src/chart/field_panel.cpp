#include "chart/field_panel.h"

namespace noctavel {

namespace {

std::string_view orientationFor(PanelCode code, std::string_view finderOrientation, std::string_view mainOrientation) {
  return code == PanelCode::Finder ? finderOrientation : mainOrientation;
}

}  // namespace


FieldPanel makeFieldPanel(PanelCode code, float /*fieldDegrees*/, std::string_view finderOrientation,
                          std::string_view mainOrientation) {
  FieldPanel panel;
  panel.code = code;
  panel.orientation = std::string(orientationFor(code, finderOrientation, mainOrientation));
  // The stereographic main-scope panel shares the finder's centre because its points are worked
  // out there and moved down later.
  panel.circleCentre = code == PanelCode::MainPolar ? PixelPoint{500, 300} : PixelPoint{500, 100};
  return panel;
}

PixelPoint orientFieldPoint(PanelCode code, PixelPoint point, std::string_view finderOrientation,
                            std::string_view mainOrientation) {
  const std::string_view text = orientationFor(code, finderOrientation, mainOrientation);
  if (orientationReverses(text)) point.x = 1000 - point.x;
  // Twice the centre's y minus the point's: y = 130 becomes 70 around centre 100, and 330 becomes
  // 270 around 300.
  if (orientationInverts(text)) point.y = (code == PanelCode::MainPolar ? 600 : 200) - point.y;
  return point;
}


}  // namespace noctavel
