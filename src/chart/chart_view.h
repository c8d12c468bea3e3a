#pragma once
// Where the charts are centred: the main chart and the telescope views.

#include <cstdint>

#include "chart/field_view.h"

namespace noctavel {

struct ChartView {
  double chartRa = 5.0;       // hours, main chart centre
  double chartRaDrawn = 0.0;  // hours, the centre the main chart was last drawn at
  float chartDec = 0.0f;      // degrees
  double fieldRa = 0.0;       // hours, telescope views' centre
  float fieldDec = 0.0f;      // degrees
  // False while the views have no centre of their own on the chart (at
  // start-up, after a centre was typed or picked): the chart-centre step
  // then centres them on the chart's middle.
  bool fieldChosen = false;
  // The finder view's mapping as its last drawing left it: panning in the
  // finder view and its main-scope outline map positions with it.
  FieldView finderView;
};

// What the next drawing is asked to do: plot the chart at the centre set
// without the centre prompt, and redraw the views (a finder chart's request,
// which also marks the found object on the main chart).
struct ChartRequests {
  std::int16_t plotWithoutPrompt = 0;
  std::int16_t scopeRedrawRequest = 0;
};

}  // namespace noctavel
