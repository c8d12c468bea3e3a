#pragma once
// The star passes of the telescope views: the bright stars of the catalogue
// and the faint stars of the star files, drawn with the star dot rule,
// mirrored as the panel's telescope shows the sky, and recorded with a copy
// of their record for the click identification.

#include <optional>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/faint_star_prefetch.h"
#include "chart/field_panel.h"
#include "chart/star_files.h"
#include "chart/star_placement.h"
#include "chart/telescope_walk.h"

namespace noctavel {

// Draws a star at panel pixel `at` (after the circle test, before mirroring
// and the main-scope panel's shift) and records it in the next entry of the
// telescope star table: source 0 with a copy of the catalogue record, source
// 1 with a copy of the star-file record. Once the table's 600 entries are
// used, stars are still drawn but no longer recorded. `exact` is `at`
// before rounding, for the display list (none: `at` itself).
void plotTelescopeStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code, PixelPoint at,
                       const StarsRecord& star, std::optional<ExactPixel> exact = std::nullopt);
void plotTelescopeStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code, PixelPoint at,
                       const SaoStarRecord& star, std::optional<ExactPixel> exact = std::nullopt);

// The view's set-up its stars are placed by (chart/star_placement.h).
StarPlacing starPlacingOf(const TelescopePassInputs& in, PanelCode code);
// A star placed already (the walk read ahead places its stars), drawn and
// recorded as plotTelescopeStar does.
void plotPlacedStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code,
                    const PlacedStar& placed, const SaoStarRecord& star);

// Stereographic panels (codes 1 and 2), over the open Stars cursor ordered
// by RightAsc and the whole-sky star files. The faint pass draws the stars
// from magnitude 1.0 to `magLimit`.
// `readAhead`: the walk's records read already (walkRaSlice).
void brightStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, TableCursor stars,
                          const FieldPanel& panel, RaSlice slice,
                          std::optional<std::vector<StarsRecord>> readAhead = std::nullopt);
void faintStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, StarFiles& files,
                         const FieldPanel& panel, RaSlice slice, float magLimit);
// The same pass over a walk read ahead (chart/faint_star_prefetch.h).
void faintStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, FaintStarPrefetch& prefetch,
                         const FieldPanel& panel);

// Walks by declination (polar panels, and stereographic panels near a
// pole), over the Stars cursor ordered by Dec and the polar star files.
void brightStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, TableCursor stars,
                         const FieldPanel& panel, const DecSlice& slice,
                         std::optional<std::vector<StarsRecord>> readAhead = std::nullopt);
void faintStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, StarFiles& files,
                        const FieldPanel& panel, const DecSlice& slice, float magLimit);
// The same pass over a polar walk read ahead.
void faintStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, FaintStarPrefetch& prefetch,
                        const FieldPanel& panel);

}  // namespace noctavel
