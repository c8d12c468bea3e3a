#pragma once
// The two telescope views on the right of the chart screen: what the finder
// and the main telescope show around (fieldRa, fieldDec), with the bright
// stars, the faint stars down to each instrument's limit and the deep-sky
// objects, mirrored as each instrument shows the sky, and the position
// readout beside them.

#include "shell/program.h"

namespace noctavel {

// Repaints the telescope panel, then draws both views in stereographic or
// polar form and refills the telescope star table (with its record copies)
// and the plotted-object table. With no redraw request and the pointer over
// the finder view (x > 350, y < 180) only the empty panels are painted and
// the position is written under the main chart. Leaves the catalogue tables
// and the star files open and the text background at 1.
void drawTelescopeViews(Program& program, bool polar);

// The finder view as its last drawing mapped it; before any drawing, the
// stereographic view the set-up's finder field gives around the views'
// centre. Throws RuntimeError when that field is unusable.
FieldView currentFinderView(const ChartView& chart, const ScopeSetup& setup);

// The radius, in finder pixels, of the main scope's field drawn into the
// finder view (the F8 outline).
double mainScopeOutlineRadius(const FieldView& finder, const ScopeSetup& setup);

}  // namespace noctavel
