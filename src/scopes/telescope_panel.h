#pragma once
// The telescope side panel of the chart screen: the two instrument pictures,
// the star-size legend, the object-information box and the set-up values.

#include "common/working_directory.h"
#include "scopes/page_selection.h"
#include "scopes/panel_picture_cache.h"
#include "scopes/scope_setup.h"
#include "screen/screen.h"

namespace noctavel {

// Where the panel's instrument picture comes from: "scopes.grh" of the
// working directory, read through the cache.
struct PanelPictureSource {
  PanelPictureCache& cache;
  const WorkingDirectory& directory;
};

// Paints the whole panel from the set-up, the magnitude offset of the star
// sizes and the selection (the star identified last is printed again while
// its page stands); leaves the text colours at 15 on 1.
void drawTelescopePanel(Screen& screen, PanelPictureSource picture, const ScopeSetup& setup, int magnitudeOffset,
                        const PageSelection& selection);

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
