#pragma once
// Where the charts are centred: the main chart and the telescope views.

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
  // The finder panel's projection as its last drawing left it: the
  // stereographic reference point, and the polar pole terms. Panning in the
  // finder view maps positions with these.
  double finderRefRa = 0.0;   // hours
  float finderRefDec = 0.0f;  // degrees
  float finderPoleX = 0.0f;   // pixels
  float finderPoleY = 0.0f;   // pixels
};

}  // namespace noctavel
