#include "chart/telescope_views.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>

#include "chart/deep_sky_pass.h"
#include "chart/catalogue_prefetch.h"
#include "chart/catalogue_regions.h"
#include "chart/faint_star_prefetch.h"
#include "chart/field_clip.h"
#include "chart/body_views.h"
#include "chart/field_view.h"
#include "chart/telescope_star_pass.h"
#include "chart/telescope_walk.h"
#include "chart/view_marks.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"

namespace noctavel {

namespace {

using ViewCursors = WalkTables;

// A field text's numeric value in degrees; a text that is no number is 0,
// which the panel geometry refuses.
float fieldDegrees(const std::string& text) {
  const auto number = parseLeadingNumber(text);
  return number ? static_cast<float>(number->value) : 0.0f;
}

void resetPlottedTables(TelescopeViewTables& tables) {
  for (PlottedObject& entry : tables.objects.entries) entry.x = entry.y = 0;
  tables.objects.count = 1;
  tables.stars.count = 1;
  tables.stars.drawn = 0;
  tables.bodies.clear();
}

// The selected object's or star's page goes back into the information box,
// in either form of the views.
void showSelection(const TelescopeViewInputs& in, const SelectionPages& pages) {
  const std::int16_t kind = in.selection.kind;
  if (kind == 1) {
    if (pages.object) pages.object();
  } else if (kind == 3) {
    if (pages.body) pages.body();
  } else if (kind == 2) {
    // The star page draws only once a page is due, as it is for the star
    // found last.
    in.selection.pageJustShown = 1;
    if (pages.star) pages.star(in.passes.catalogue.currentStarName.HDCAT);
  }
}

ViewCursors openCatalogue(const TelescopeViewInputs& in, bool polar) {
  CatalogueDb& db = in.passes.catalogue;
  const ViewCursors cursors = openWalkTables(db, polar);
  const StarFileSet set = polar ? polarStarFilesFor(in.chart.fieldDec) : StarFileSet::WholeSky;
  in.starFiles.emplace(openStarFiles(in.directory, set));
  return cursors;
}

bool pointerRestsOnFinderView(const TelescopeViewInputs& in) {
  const PointerState& pointer = in.pointer;
  return in.requests.scopeRedrawRequest == 0 && pointer.x > 350 && pointer.y < 180;
}

// The quiet case's position, as a plain print of the two numbers.
void writeFieldPosition(Screen& screen, const ChartView& chart) {
  screen.setCursor(44, 40);
  screen.printAtCursor(numberText(static_cast<float>(chart.fieldRa)) + " " + numberText(chart.fieldDec) + " ");
}

void putChar(Screen& screen, int row, int column, int code) {
  screen.printAt(row, column, std::string(1, static_cast<char>(code)));
}

// The framed right ascension and declination of the field centre, cut to
// tenths, at rows 51 to 54, columns 69 to 80, in the current text colours.
void drawReadoutBox(Screen& screen, const ChartView& chart) {
  const std::string rule(10, static_cast<char>(196));
  screen.printAt(51, 70, rule);
  screen.printAt(54, 70, rule);
  putChar(screen, 51, 69, 218);
  putChar(screen, 51, 80, 191);
  putChar(screen, 52, 69, 179);
  putChar(screen, 53, 80, 179);
  putChar(screen, 53, 69, 179);
  putChar(screen, 52, 80, 179);
  putChar(screen, 54, 69, 192);
  putChar(screen, 54, 80, 217);
  screen.printAt(53, 70, std::string(10, ' '));
  screen.printAt(52, 70, std::string(10, ' '));
  const float ra = static_cast<float>(chart.fieldRa);
  const float dec = chart.fieldDec;
  // Rounded to tenths (5.588 h reads 5.6); 23.96 h reads 0.
  float raTenths = std::round(ra * 10.0f) / 10.0f;
  if (raTenths >= 24.0f) raTenths -= 24.0f;
  screen.printAt(52, 70, "R.A.=" + numberText(raTenths));
  screen.printAt(53, 70, "Dec= " + numberText(std::round(dec * 10.0f) / 10.0f));
}

ScopePanel scopeOf(PanelCode code) { return code == PanelCode::Finder ? ScopePanel::Finder : ScopePanel::MainScope; }

// A panel with its view about the field centre.
FieldPanel panelFor(const TelescopeViewInputs& in, PanelCode code, ViewForm form, float field) {
  const ScopeSetup& setup = in.passes.scopes;
  FieldPanel panel = makeFieldPanel(code, field, setup.finderOrientation, setup.mainOrientation);
  const ChartView& chart = in.chart;
  panel.view = makeFieldView(form, chart.fieldRa, chart.fieldDec, field, viewCentreFor(form, scopeOf(code)));
  return panel;
}

// How far from the centre a walk must reach: the field circle, a pixel
// wider so that a star rounded onto its rim is not missed.
double walkReachDegrees(const FieldView& view) { return viewRadiusDegrees(view, kFieldCircleRadius + 1.0); }

// Near a pole a field's right-ascension slice spans much of the catalogue
// and of "sao.dat" (all of them when the field holds the pole), while the
// declination indexes and the polar star files hold the same stars in order
// of declination: the band of declination around the field is then the
// smaller read, when the field lies within the polar files' region.
std::optional<DecSlice> polarBand(const FieldView& view, double reach, const RaRange& range) {
  const double dec = view.centreDec;
  if (std::fabs(dec) - reach < 90.0 - kPolarRegionDegrees) return std::nullopt;
  const double radians = std::numbers::pi / 180.0;
  const double band = (std::sin(std::min(std::fabs(dec) + reach, 90.0) * radians) -
                       std::sin((std::fabs(dec) - reach) * radians)) / 2.0;
  if (band >= (range.endRa - range.startRa) / 24.0) return std::nullopt;
  DecSlice slice;
  slice.descending = dec >= 0.0;
  const float r = static_cast<float>(reach), d = static_cast<float>(dec);
  slice.startDec = slice.descending ? std::min(d + r, 90.0f) : std::max(d - r, -90.0f);
  slice.endDec = slice.descending ? d - r : d + r;
  slice.reach = reachWithSpare(reach);
  return slice;
}

// What was started for a view before it is drawn: its faint walk and its
// catalogue walks read ahead.
struct ViewReadAhead {
  FaintStarPrefetch* faint = nullptr;
  CatalogueWalkPrefetch* catalogue = nullptr;
  std::size_t view = 0;  // 0 finder, 1 main scope

  std::optional<std::vector<StarsRecord>> stars() const {
    return catalogue ? catalogue->takeStars(view) : std::nullopt;
  }
  std::optional<std::vector<DeepRecord>> objects() const {
    return catalogue ? catalogue->takeObjects(view) : std::nullopt;
  }
};

// The passes of a panel walked by declination, over cursors and polar star
// files of their own.
void drawByDeclination(const TelescopeViewInputs& in, TelescopeViewTables& tables, const FieldPanel& panel,
                       const DecSlice& band, float magLimit, const ViewReadAhead& ahead) {
  FaintStarPrefetch* faintAhead = ahead.faint;
  CatalogueDb& db = in.passes.catalogue;
  const auto [stars, deep] = openWalkTables(db, true);
  std::optional<StarFiles> polarFiles;
  if (!faintAhead) polarFiles.emplace(openStarFiles(in.directory, polarStarFilesFor(in.chart.fieldDec)));
  brightStarPassPolar(in.passes, tables, stars, panel, band, ahead.stars());
  if (faintAhead) faintStarPassPolar(in.passes, tables, *faintAhead, panel);
  else faintStarPassPolar(in.passes, tables, *polarFiles, panel, band, magLimit);
  deepSkyPassPolar(in.passes, tables.objects, deep, panel, band, ahead.objects());
  db.closeTable(stars);
  db.closeTable(deep);
}

// North and east at the view's rim, on the screen and in the display list.
void drawAndRecordViewMarks(const TelescopeViewInputs& in, const FieldPanel& panel) {
  const std::array<ViewMark, 2> marks = viewMarks(panel);
  drawViewMarks(in.passes.screen, marks);
  if (in.passes.display) recordViewMarks(*in.passes.display, chartAreaOf(panel.code), marks);
}

// The view's circle, field and limit in the display list.
void recordViewFrame(const TelescopeViewInputs& in, const FieldPanel& panel, float field, float magLimit) {
  ChartDisplayList* display = in.passes.display;
  if (!display) return;
  ChartViewFrame& frame = display->view(chartAreaOf(panel.code));
  frame.drawn = true;
  frame.centre = {static_cast<float>(panel.circleCentre.x), static_cast<float>(screenY(panel.code, panel.circleCentre.y))};
  frame.fieldDegrees = field;
  frame.orientation = panel.orientation;
  frame.magnitudeLimit = magLimit;
}

// What a stereographic panel walks: its right-ascension slice, or near a
// pole the band of declination it walks instead.
struct StereographicWalk {
  RaSlice slice;
  std::optional<DecSlice> band;
};

StereographicWalk stereographicWalkOf(const FieldPanel& panel) {
  const double reach = walkReachDegrees(panel.view);
  const RaRange range = raRangeAround(panel.view, reach);
  return {{range.startRa, range.endRa, decRangeAround(panel.view.centreDec, reach)}, polarBand(panel.view, reach, range)};
}

using ViewPrefetches = std::array<std::unique_ptr<FaintStarPrefetch>, 2>;  // finder, main scope

// The slice a polar panel walks by declination.
DecSlice polarPanelSlice(const TelescopeViewInputs& in, const FieldPanel& panel, float field) {
  DecSlice slice = polarDecSlice(in.chart.fieldDec, field, panel.code);
  slice.reach = reachWithSpare(walkReachDegrees(panel.view));
  return slice;
}

// The wide faint-star walks of both views started at once, before anything
// is drawn, to be read while the panel and the views before them are drawn:
// the stereographic views' walks by right ascension or near a pole by
// declination, the polar views' by declination. A walk that cannot start
// here (a file missing) is left to the pass, which meets the same error
// where it always did. The catalogue walks of each view read ahead go into
// `catalogueWalks`.
ViewPrefetches prefetchFaintWalks(const TelescopeViewInputs& in, bool polar,
                                  std::array<CatalogueWalk, 2>& catalogueWalks) {
  // No star file holds ten million stars: a slice of less of the sky than
  // the smallest walk worth reading ahead needs is passed over at once.
  constexpr double kMostStars = 1e7;
  const auto tooSmall = [&](double share) { return share * kMostStars < static_cast<double>(in.prefetchFrom); };
  ViewPrefetches ahead;
  try {
    // The walks' sizes from the files the last drawing left open, else
    // from files opened once for the question.
    std::optional<StarFiles> opened;
    const StarFiles* sizes = in.starFiles && in.starFiles->set() == StarFileSet::WholeSky ? &*in.starFiles : nullptr;
    const ScopeSetup& setup = in.passes.scopes;
    const std::array<std::tuple<PanelCode, float, float>, 2> views = {
        std::tuple{PanelCode::Finder, fieldDegrees(setup.finderField), setup.finderMagLimit},
        std::tuple{polar ? PanelCode::MainPolar : PanelCode::MainStereographic, fieldDegrees(setup.mainField),
                   setup.mainMagLimit}};
    for (std::size_t i = 0; i < views.size(); ++i) {
      const auto [code, field, magLimit] = views[i];
      const FieldPanel panel = panelFor(in, code, polar ? ViewForm::Polar : ViewForm::Stereographic, field);
      const FaintWalkSetup walkSetup{in.directory, starPlacingOf(in.passes, code), in.walkPieces};
      std::optional<DecSlice> band;
      if (polar) {
        band = polarPanelSlice(in, panel, field);
      } else {
        const StereographicWalk walk = stereographicWalkOf(panel);
        band = walk.band;
        if (!band) {
          if (tooSmall(skyShare(walk.slice))) continue;
          if (!sizes) sizes = &opened.emplace(openStarFiles(in.directory, StarFileSet::WholeSky));
          if (!worthPrefetching(*sizes, walk.slice, in.prefetchFrom)) continue;
          ahead[i] = std::make_unique<FaintStarPrefetch>(openStarFiles(in.directory, StarFileSet::WholeSky), panel,
                                                         walk.slice, magLimit, walkSetup);
          catalogueWalks[i] = walk.slice;
          continue;
        }
      }
      // A walk by declination, sized with the polar files the last drawing
      // left open where they are the ones it reads (a view not worth reading
      // ahead opens none), else with its own, which it is then handed.
      if (tooSmall(skyShare(*band))) continue;
      const StarFileSet set = polarStarFilesFor(in.chart.fieldDec);
      std::optional<StarFiles> own;
      StarFiles& sizing = in.starFiles && in.starFiles->set() == set ? *in.starFiles
                                                                     : own.emplace(openStarFiles(in.directory, set));
      if (!worthPrefetching(sizing, panel, *band, in.prefetchFrom)) continue;
      ahead[i] = std::make_unique<FaintStarPrefetch>(own ? std::move(*own) : openStarFiles(in.directory, set), panel,
                                                     *band, magLimit, walkSetup);
      catalogueWalks[i] = DecWalk{panel.view, *band};
    }
  } catch (const std::exception&) {
  }
  return ahead;
}

// The catalogue walks of the views whose faint walks are read ahead, read
// on a thread of their own beside them.
std::unique_ptr<CatalogueWalkPrefetch> prefetchCatalogueWalks(const TelescopeViewInputs& in,
                                                              const std::array<CatalogueWalk, 2>& walks) {
  const auto none = [](const CatalogueWalk& walk) { return std::holds_alternative<std::monostate>(walk); };
  if (!in.readAheadCatalogue || (none(walks[0]) && none(walks[1]))) return nullptr;
  return std::make_unique<CatalogueWalkPrefetch>(*in.readAheadCatalogue, walks);
}

void drawStereographicPasses(const TelescopeViewInputs& in, TelescopeViewTables& tables, const ViewCursors& cursors,
                             const FieldPanel& panel, float magLimit, const ViewReadAhead& ahead);

void drawStereographicPanel(const TelescopeViewInputs& in, TelescopeViewTables& tables, const ViewCursors& cursors,
                            PanelCode code, float field, float magLimit, const ViewReadAhead& ahead) {
  const FieldPanel panel = panelFor(in, code, ViewForm::Stereographic, field);
  recordViewFrame(in, panel, field, magLimit);
  if (code == PanelCode::Finder) in.chart.finderView = panel.view;
  drawStereographicPasses(in, tables, cursors, panel, magLimit, ahead);
  // Over the stars, once the view's clip has put back what lay beyond it.
  drawAndRecordViewMarks(in, panel);
}

void drawStereographicPasses(const TelescopeViewInputs& in, TelescopeViewTables& tables, const ViewCursors& cursors,
                             const FieldPanel& panel, float magLimit, const ViewReadAhead& ahead) {
  const PanelCode code = panel.code;
  const StereographicWalk walk = stereographicWalkOf(panel);
  const FieldClip clip(in.passes.screen, {panel.circleCentre.x, screenY(code, panel.circleCentre.y)});
  if (walk.band) {
    drawByDeclination(in, tables, panel, *walk.band, magLimit, ahead);
  } else {
    brightStarPassStereo(in.passes, tables, cursors.stars, panel, walk.slice, ahead.stars());
    if (ahead.faint) faintStarPassStereo(in.passes, tables, *ahead.faint, panel);
    else faintStarPassStereo(in.passes, tables, *in.starFiles, panel, walk.slice, magLimit);
    deepSkyPassStereo(in.passes, tables.objects, cursors.deep, panel, walk.slice, ahead.objects());
  }
  bodyPassInView(in.passes, tables.bodies, panel);
}

void drawPolarPanel(const TelescopeViewInputs& in, TelescopeViewTables& tables, const ViewCursors& cursors,
                    PanelCode code, float field, float magLimit, const ViewReadAhead& ahead) {
  const FieldPanel panel = panelFor(in, code, ViewForm::Polar, field);
  recordViewFrame(in, panel, field, magLimit);
  if (code == PanelCode::Finder) in.chart.finderView = panel.view;
  const DecSlice slice = polarPanelSlice(in, panel, field);
  {
    const FieldClip clip(in.passes.screen, panel.circleCentre);
    brightStarPassPolar(in.passes, tables, cursors.stars, panel, slice, ahead.stars());
    if (ahead.faint) faintStarPassPolar(in.passes, tables, *ahead.faint, panel);
    else faintStarPassPolar(in.passes, tables, *in.starFiles, panel, slice, magLimit);
    deepSkyPassPolar(in.passes, tables.objects, cursors.deep, panel, slice, ahead.objects());
    bodyPassInView(in.passes, tables.bodies, panel);
  }
  drawAndRecordViewMarks(in, panel);
}

}  // namespace

ViewsWarmUp::ViewsWarmUp(const TelescopeViewInputs& in, bool polar) {
  std::array<CatalogueWalk, 2> catalogueWalks;
  faint_ = prefetchFaintWalks(in, polar, catalogueWalks);
  catalogue_ = prefetchCatalogueWalks(in, catalogueWalks);
}

ViewsWarmUp::~ViewsWarmUp() = default;

bool ViewsWarmUp::started() const { return faint_[0] || faint_[1]; }

bool ViewsWarmUp::walked() const {
  for (const std::unique_ptr<FaintStarPrefetch>& walk : faint_) {
    if (walk && !walk->walked()) return false;
  }
  return !catalogue_ || catalogue_->walked();
}

bool ViewsWarmUp::done() {
  if (!walked()) return false;
  if (!room_.valid()) {
    // Twice what each view holds here: a drawing elsewhere may find more.
    std::array<std::size_t, 2> counts{};
    for (std::size_t i = 0; i < faint_.size(); ++i) {
      if (faint_[i]) counts[i] = 2 * static_cast<std::size_t>(faint_[i]->starsToDraw());
    }
    room_ = std::async(std::launch::async, [counts] {
      std::array<std::vector<StarMark>, 2> room;
      for (std::size_t i = 0; i < room.size(); ++i) {
        room[i].resize(counts[i]);  // written once: the pages are the process's from now on
        room[i].clear();
      }
      return room;
    });
  }
  return room_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ViewsWarmUp::giveRoomTo(ChartDisplayList& display) {
  std::array<std::vector<StarMark>, 2> room = room_.get();
  display.takeRoomForStars(ChartArea::Finder, std::move(room[0]));
  display.takeRoomForStars(ChartArea::MainScope, std::move(room[1]));
}

FieldView currentFinderView(const ChartView& chart, const ScopeSetup& setup) {
  if (chart.finderView.pixelsPerRadian > 0.0) return chart.finderView;
  return makeFieldView(ViewForm::Stereographic, chart.fieldRa, chart.fieldDec, fieldDegrees(setup.finderField),
                       viewCentreFor(ViewForm::Stereographic, ScopePanel::Finder));
}

double mainScopeOutlineRadius(const FieldView& finder, const ScopeSetup& setup) {
  // Half the field is its radius; a field of half the sky or more fills
  // every view.
  const double halfField = std::clamp(fieldDegrees(setup.mainField) / 2.0, 0.0, 170.0);
  return std::min(viewRadiusPixels(finder, halfField), 2000.0);
}

void drawTelescopeViews(const TelescopeViewInputs& in, TelescopeViewTables& tables, const SelectionPages& pages,
                        bool polar) {
  Screen& screen = in.passes.screen;
  // Started first, so that the walks run beside all that is drawn before them.
  std::array<CatalogueWalk, 2> catalogueWalks;
  const ViewPrefetches ahead =
      !pointerRestsOnFinderView(in) ? prefetchFaintWalks(in, polar, catalogueWalks) : ViewPrefetches{};
  const std::unique_ptr<CatalogueWalkPrefetch> catalogueAhead = prefetchCatalogueWalks(in, catalogueWalks);
  in.passes.catalogue.closeAllTables();
  resetPlottedTables(tables);
  drawTelescopePanel(screen, {in.panelPicture, in.directory, in.passes.scopes, in.passes.magnitudeOffset, in.selection});
  screen.floodFill(150, 400, 1, 1);
  if (in.passes.display) {
    in.passes.display->clearArea(ChartArea::Finder);
    in.passes.display->clearArea(ChartArea::MainScope);
  }
  showSelection(in, pages);
  const ViewCursors cursors = openCatalogue(in, polar);

  if (pointerRestsOnFinderView(in)) {
    writeFieldPosition(screen, in.chart);
    screen.setTextColour(screen.textForeground(), 1);
    return;
  }
  in.requests.scopeRedrawRequest = 0;
  drawReadoutBox(screen, in.chart);

  const ScopeSetup& setup = in.passes.scopes;
  const float finderField = fieldDegrees(setup.finderField);
  const float mainField = fieldDegrees(setup.mainField);
  if (polar) {
    drawPolarPanel(in, tables, cursors, PanelCode::Finder, finderField, setup.finderMagLimit,
                   {ahead[0].get(), catalogueAhead.get(), 0});
    drawPolarPanel(in, tables, cursors, PanelCode::MainPolar, mainField, setup.mainMagLimit,
                   {ahead[1].get(), catalogueAhead.get(), 1});
    screen.drawLine(0, 9, 350, 333, 11, LineShape::Box);  // the main chart's frame again
  } else {
    drawStereographicPanel(in, tables, cursors, PanelCode::Finder, finderField, setup.finderMagLimit,
                           {ahead[0].get(), catalogueAhead.get(), 0});
    drawStereographicPanel(in, tables, cursors, PanelCode::MainStereographic, mainField, setup.mainMagLimit,
                           {ahead[1].get(), catalogueAhead.get(), 1});
  }
  // The busy glyph goes in the colours it was drawn in: the frame's grey.
  screen.setTextColour(screen.textForeground(), 8);
  screen.printAt(1, 1, " ");
  screen.setTextColour(screen.textForeground(), 1);
}

}  // namespace noctavel
