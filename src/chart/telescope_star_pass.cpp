#include "chart/telescope_star_pass.h"

#include <exception>
#include <vector>

#include "chart/catalogue_regions.h"
#include "chart/deep_symbols.h"
#include "chart/field_view.h"
#include "chart/star_symbol.h"

namespace noctavel {

namespace {

// Draws the dot and returns the next free entry of the table, or 0 when the
// table is full.
int drawAndTakeEntry(const TelescopePassInputs& in, PlottedStarTable& table, PanelCode code, const PlacedStar& placed,
                     float magnitude, std::int32_t source, std::string_view designation) {
  const StarDot dot = placed.dot;
  const PixelPoint p = placed.screen;
  const int y = p.y;
  // A view drawn into a display list is printed from it: its dots, a few
  // hundred thousand in a wide deep view, need no place in the screen's
  // record of circles (the same pixels as drawStarDot).
  if (in.display) in.screen.fillDisc(p.x, y, dot.radius, dot.colour);
  else drawStarDot(in.screen, p.x, y, dot.radius, dot.colour);
  ++table.drawn;
  if (in.display) {
    in.display->addStar(chartAreaOf(code), placed.exactAt, magnitude, designation);
  }
  if (table.count < 1 || table.count > PlottedStarTable::kEntries) return 0;
  const int n = table.count;
  table.entries[n] = {source, p.x, y};
  ++table.count;
  return n;
}

bool outside(PixelPoint p, PixelPoint centre) { return outsideFieldCircle(p.x, p.y, centre.x, centre.y); }

// The unrounded place, kept only for a display list.
std::optional<ExactPixel> exactPlace(const TelescopePassInputs& in, ExactPixel place) {
  if (!in.display) return std::nullopt;
  return place;
}

}  // namespace

StarPlacing starPlacingOf(const TelescopePassInputs& in, PanelCode code) {
  return {code, in.scopes.finderOrientation, in.scopes.mainOrientation, in.magnitudeOffset, in.display != nullptr};
}

void plotTelescopeStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code, PixelPoint at,
                       const StarsRecord& star, std::optional<ExactPixel> exact) {
  const std::string_view spectral = star.SPECTRALTYPE.view().substr(2, 2);
  const float magnitude = static_cast<float>(star.VISMAG) / 10.0f;
  const PlacedStar placed = placeStar(starPlacingOf(in, code), at, exact, magnitude, spectral);
  const int n = drawAndTakeEntry(in, tables.stars, code, placed, magnitude, 0, star.CONSTELLATION.view());
  if (n > 0) tables.starRecords[n] = star;
}

void plotTelescopeStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code, PixelPoint at,
                       const SaoStarRecord& star, std::optional<ExactPixel> exact) {
  plotPlacedStar(in, tables, code, placeStar(starPlacingOf(in, code), at, exact, star.magnitude(), star.spectralText()),
                 star);
}

void plotPlacedStar(const TelescopePassInputs& in, TelescopeViewTables& tables, PanelCode code,
                    const PlacedStar& placed, const SaoStarRecord& star) {
  const int n = drawAndTakeEntry(in, tables.stars, code, placed, star.magnitude(), 1, {});
  if (n > 0) tables.saoRecords[n] = star;
}

namespace {

// A catalogue star drawn when it falls within the panel's field circle.
void tryStar(const TelescopePassInputs& in, TelescopeViewTables& tables, const FieldPanel& panel,
             const StarsRecord& star) {
  const ExactPixel place = projectFieldViewExact(star.RA, star.DEC, panel.view);
  const PixelPoint p = fieldPixelOf(place);
  if (!outside(p, panel.circleCentre)) plotTelescopeStar(in, tables, panel.code, p, star, exactPlace(in, place));
}

}  // namespace

void brightStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, TableCursor stars,
                          const FieldPanel& panel, RaSlice slice, std::optional<std::vector<StarsRecord>> readAhead) {
  walkRaSlice<StarsRecord>(
      in.catalogue, stars, slice, [&] { in.screen.pollPoint(); },
      [&](const StarsRecord& star) { tryStar(in, tables, panel, star); }, std::move(readAhead));
}

void faintStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, StarFiles& files,
                         const FieldPanel& panel, RaSlice slice, float magLimit) {
  files.startRaWalk(slice.startRa, slice.reach);
  FaintRaWalk faint{slice, magLimit, panel.view, panel.circleCentre};
  while (true) {
    in.screen.pollPoint();
    FaintStep step;
    if (!faint.take(files.nextRaStar(), step)) return;
    if (step.draw) plotTelescopeStar(in, tables, panel.code, step.pixel, step.star, exactPlace(in, step.place));
  }
}

namespace {

// A walk read ahead drawn step by step: `poll` where the plain pass polls,
// the walk's error where it failed, each star placed already.
template <typename Poll>
void drawReadySteps(const TelescopePassInputs& in, TelescopeViewTables& tables, FaintStarPrefetch& prefetch,
                    PanelCode code, Poll poll) {
  while (true) {
    const std::vector<ReadyStep>& steps = prefetch.next();
    if (steps.empty()) return;
    for (const ReadyStep& step : steps) {
      for (std::uint32_t n = 0; n < step.polls; ++n) poll(step);
      if (step.failed) std::rethrow_exception(prefetch.error());
      if (step.draw) plotPlacedStar(in, tables, code, step.placed, step.star);
    }
  }
}

}  // namespace

void faintStarPassStereo(const TelescopePassInputs& in, TelescopeViewTables& tables, FaintStarPrefetch& prefetch,
                         const FieldPanel& panel) {
  drawReadySteps(in, tables, prefetch, panel.code, [&](const ReadyStep&) { in.screen.pollPoint(); });
}

void brightStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, TableCursor stars,
                         const FieldPanel& panel, const DecSlice& slice,
                         std::optional<std::vector<StarsRecord>> readAhead) {
  walkDecSlice<StarsRecord>(
      in.catalogue, stars, panel.view, slice, [&] { in.screen.pollPoint(); },
      [&](const StarsRecord& star) { tryStar(in, tables, panel, star); }, std::move(readAhead));
}

namespace {

// The busy glyph counts every record of the finder's walk, read or passed
// over; the main scope's walk polls.
void pollPolarStep(const TelescopePassInputs& in, PanelCode code, std::int64_t passed) {
  if (code == PanelCode::Finder) {
    advanceBusySpinner(in.screen, in.window, passed);
    spin(in);
  } else {
    in.screen.pollPoint();
  }
}

}  // namespace

void faintStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, StarFiles& files,
                        const FieldPanel& panel, const DecSlice& slice, float magLimit) {
  const FaintPolarWalk faint{slice, magLimit, panel.view, panel.circleCentre};
  PolarWalkStep step = files.startPolarWalk(slice.startDec, polarWalkFieldOf(panel, slice));
  while (true) {
    pollPolarStep(in, panel.code, step.passed);
    FaintStep placed;
    const bool more = faint.take(step.star, placed);
    if (placed.draw) plotTelescopeStar(in, tables, panel.code, placed.pixel, placed.star, exactPlace(in, placed.place));
    if (!more) return;
    step = files.nextPolarStep();
  }
}

void faintStarPassPolar(const TelescopePassInputs& in, TelescopeViewTables& tables, FaintStarPrefetch& prefetch,
                        const FieldPanel& panel) {
  drawReadySteps(in, tables, prefetch, panel.code,
                 [&](const ReadyStep& step) { pollPolarStep(in, panel.code, step.passed); });
}

}  // namespace noctavel
