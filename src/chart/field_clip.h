#pragma once
// Keeps a telescope view's drawing on its black field: a star dot or a
// symbol near the rim of the field circle would reach over the ring of the
// panel picture or the star-size legend beside the main-scope view, so
// whatever the view drew beyond its black disc, or over anything that was
// not black when the view began, is put back when the view is done (or
// abandoned).

#include <vector>

#include "chart/projection_constants.h"
#include "screen/screen.h"

namespace noctavel {

// The black field of each view in the panel picture: a disc of at least
// this radius around the view's centre.
inline constexpr int kBlackFieldRadius = 95;

class FieldClip {
 public:
  FieldClip(Screen& screen, PixelPoint screenCentre);
  ~FieldClip();
  FieldClip(const FieldClip&) = delete;
  FieldClip& operator=(const FieldClip&) = delete;

 private:
  struct KeptPixel {
    int x, y, colour;
  };
  Screen& screen_;
  std::vector<KeptPixel> kept_;  // the pixels off the black field near the view
};

}  // namespace noctavel
