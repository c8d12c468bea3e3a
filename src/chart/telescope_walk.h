#pragma once
// What the passes of one telescope panel share: the slice of the sky its
// catalogue walks read, and how a panel point reaches the screen.

#include <array>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "catalogue/records.h"
#include "chart/body_symbols.h"
#include "chart/chart_display_list.h"
#include "chart/field_panel.h"
#include "chart/plotted_tables.h"
#include "chart/sao_star_record.h"
#include "chart/sky_bodies_cache.h"
#include "chart/star_files.h"
#include "scopes/scope_setup.h"
#include "screen/image_block.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace noctavel {

// What the passes of a panel draw with: the screen (and the window settings
// the busy glyph counts in), the catalogue they walk, the set-up's
// orientations and limits, the deep-sky symbols and which types show, the
// magnitude offset of the star dots, the sky the bodies are drawn for, and
// the display list the passes record what they draw in (none: nothing
// recorded).
struct TelescopePassInputs {
  Screen& screen;
  WindowState& window;
  CatalogueDb& catalogue;
  const ScopeSetup& scopes;
  const std::array<ImageBlock, 7>& symbolImages;  // by deep-sky type 1..6
  const DeepTypeToggle& deepTypeToggle;
  int magnitudeOffset;
  BodySky bodies;
  ChartDisplayList* display = nullptr;
};

// The tables the passes fill, for the click identification and panning.
struct TelescopeViewTables {
  PlottedStarTable& stars;
  // Record copies of the stars, by entry (1-based, 1000 slots).
  std::array<StarsRecord, 1001>& starRecords;
  std::array<SaoStarRecord, 1001>& saoRecords;
  PlottedObjectTable& objects;
  std::vector<PlottedBody>& bodies;  // screen pixels
};

// Stereographic panels walk right ascension from the panel's reference
// right ascension to its east edge; the end may exceed 24 hours, and a walk
// that wraps past 24 hours subtracts 24 from its own copy of it.
// The declinations it reaches bound the bands the walks read: a star beyond
// them lies outside the field circle.
struct RaSlice {
  double startRa = 0.0;  // hours, below 24
  double endRa = 0.0;    // hours
  DecRange reach;        // degrees
};

// A walk's reach (degrees) with a little to spare for the rounding of the
// projection.
double reachWithSpare(double reach);

// The declinations within `reach` degrees of a centre, with that spare.
DecRange decRangeAround(double centreDec, double reach);

// Polar panels walk declination from a start beyond the field towards the
// equator (northern reference) or away from the south pole (southern).
struct DecSlice {
  float startDec = 0.0f;
  float endDec = 0.0f;
  bool descending = true;  // reference at or north of the equator: the walks step backwards
  // Degrees from the field centre within which the walks must meet every
  // star (reachWithSpare of the field circle's); 180 reaches them all.
  double reach = 180.0;

  // The walk ends after a record at this declination.
  bool endsAfter(double dec) const { return descending ? dec < endDec : dec > endDec; }
};

// The slice of a polar panel of field F around reference declination refDec:
// start refDec + F (at most 90) northwards, refDec - F (at least -90)
// southwards; a northern walk ends below refDec - F/2 (finder) or refDec - F
// (main scope), a southern one above refDec + F.
DecSlice polarDecSlice(float refDec, float fieldDegrees, PanelCode code);

// Where a mirrored panel point is on the screen: the stereographic main-scope
// panel is drawn 200 pixels below its frame.
inline int screenY(PanelCode code, int panelY) { return code == PanelCode::MainStereographic ? panelY + 200 : panelY; }

// The busy glyph of the long walks, which also serves the trapped keys.
inline void spin(const TelescopePassInputs& in) { busySpinner(in.screen, in.window); }

}  // namespace noctavel
