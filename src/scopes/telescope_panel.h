#pragma once
// The telescope side panel of the chart screen: the two instrument pictures,
// the star-size legend, the object-information box and the set-up values.

#include "common/working_directory.h"
#include "scopes/page_selection.h"
#include "scopes/panel_picture_cache.h"
#include "scopes/scope_setup.h"
#include "screen/screen.h"

namespace noctavel {

// What the panel paints from: the instrument picture (read once from
// "scopes.grh" in the directory), the set-up, the magnitude offset of the
// star-size labels and the selection whose star lines it prints again.
struct TelescopePanelInputs {
  PanelPictureCache& picture;
  const WorkingDirectory& directory;
  const ScopeSetup& setup;
  int magnitudeOffset;
  const PageSelection& selection;
};

// Paints the whole panel from the current set-up, magnitude offset and
// selection; leaves the text colours at 15 on 1.
void drawTelescopePanel(Screen& screen, const TelescopePanelInputs& panel);

// The blue, double-framed box whose text area (rows 47 to 56 from column 3)
// shows what was identified last.
inline constexpr int kInformationFirstRow = 47;
inline constexpr int kInformationLastRow = 56;
inline constexpr int kInformationColumn = 3;
void drawObjectInformationBox(Screen& screen);
// Blanks of that width over each row of the text area, in the current text
// colours (47 covers the area; the panel clears with 48).
void blankInformationText(Screen& screen, int width = 47);

// The six star-size labels beside the legend discs for magnitude offset m
// ("<0.5" ... ">4.5" for m = 0), in the current text colours.
void drawStarSizeLabels(Screen& screen, int magnitudeOffset);

}  // namespace noctavel
