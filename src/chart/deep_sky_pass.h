#pragma once
// The deep-sky pass of the telescope views: the objects of the Deep table
// inside a panel's field circle, drawn as type symbols while their type is
// switched on in the legend, and recorded whether drawn or not so that a
// click on their place opens their page.

#include <optional>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/field_panel.h"
#include "chart/telescope_walk.h"

namespace noctavel {

// Mirrors an object at panel pixel `at` (inside the circle), draws its
// symbol when its type is shown and records it in the next entry of the
// plotted-object table at its screen position. Once the table's 1000
// entries are used, objects are still drawn but no longer recorded.
// `exact` is `at` before rounding, for the display list (none: `at` itself).
void plotDeepObject(const TelescopePassInputs& in, PlottedObjectTable& objects, PanelCode code, bool polar,
                    PixelPoint at, const DeepRecord& object, std::optional<ExactPixel> exact = std::nullopt);

// False when the deep-sky limit switch is on and the object is fainter than
// the main-scope limit or of unknown magnitude.
bool passesDeepSkyLimit(const ScopeSetup& setup, const DeepRecord& object);

// Stereographic panels, over the open Deep cursor ordered by DeepRADec.
// `readAhead`: the walk's records read already (walkRaSlice).
void deepSkyPassStereo(const TelescopePassInputs& in, PlottedObjectTable& objects, TableCursor deep,
                       const FieldPanel& panel, RaSlice slice,
                       std::optional<std::vector<DeepRecord>> readAhead = std::nullopt);
// Walks by declination (polar panels, and stereographic panels near a
// pole), over the Deep cursor ordered by DeepDec.
void deepSkyPassPolar(const TelescopePassInputs& in, PlottedObjectTable& objects, TableCursor deep,
                      const FieldPanel& panel, const DecSlice& slice,
                      std::optional<std::vector<DeepRecord>> readAhead = std::nullopt);

}  // namespace noctavel
