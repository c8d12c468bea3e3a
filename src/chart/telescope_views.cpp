#include "chart/telescope_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "chart/deep_sky_pass.h"
#include "chart/field_clip.h"
#include "chart/body_views.h"
#include "chart/field_view.h"
#include "chart/telescope_star_pass.h"
#include "chart/telescope_walk.h"
#include "common/number_text.h"
#include "scopes/telescope_panel.h"

namespace noctavel {

namespace {

struct ViewCursors {
  TableCursor stars;
  TableCursor deep;
};

// A field text's numeric value in degrees; a text that is no number is 0,
// which the panel geometry refuses.
float fieldDegrees(const std::string& text) {
  const auto number = parseLeadingNumber(text);
  return number ? static_cast<float>(number->value) : 0.0f;
}

void resetPlottedTables(Program& program) {
  for (PlottedObject& entry : program.plottedObjects.entries) entry.x = entry.y = 0;
  program.plottedObjects.count = 1;
  program.telescopeStars.count = 1;
  program.viewBodies.clear();
}

// The selected object's or star's page goes back into the information box,
// in either form of the views.
void showSelection(Program& program) {
  const Activities& activities = program.activities;
  const std::int16_t kind = program.selection.kind;
  if (kind == 1) {
    if (activities.showObjectPage) activities.showObjectPage(program);
  } else if (kind == 3) {
    if (activities.showBodyPage) activities.showBodyPage(program);
  } else if (kind == 2) {
    // The star page draws only once a page is due, as it is for the star
    // found last.
    program.selection.pageJustShown = 1;
    if (activities.showStarPage) activities.showStarPage(program, program.catalogue.currentStarName.HDCAT);
  }
}

ViewCursors openCatalogue(Program& program, bool polar) {
  CatalogueDb& db = program.catalogue;
  ViewCursors cursors;
  cursors.stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursors.stars, polar ? "Dec" : "RightAsc");
  cursors.deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursors.deep, polar ? "DeepDec" : "DeepRADec");
  const StarFileSet set = polar ? polarStarFilesFor(program.chart.fieldDec) : StarFileSet::WholeSky;
  program.telescopeStarFiles.emplace(openStarFiles(program.directory, set));
  return cursors;
}

bool pointerRestsOnFinderView(const Program& program) {
  const PointerState& pointer = program.shell.pointer;
  return program.requests.scopeRedrawRequest == 0 && pointer.x > 350 && pointer.y < 180;
}

// The quiet case's position, as a plain print of the two numbers.
void writeFieldPosition(Program& program) {
  Screen& screen = program.screen;
  screen.setCursor(44, 40);
  screen.printAtCursor(numberText(static_cast<float>(program.chart.fieldRa)) + " " +
                       numberText(program.chart.fieldDec) + " ");
}

void putChar(Screen& screen, int row, int column, int code) {
  screen.printAt(row, column, std::string(1, static_cast<char>(code)));
}

// The framed right ascension and declination of the field centre, cut to
// tenths, at rows 51 to 54, columns 69 to 80, in the current text colours.
void drawReadoutBox(Program& program) {
  Screen& screen = program.screen;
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
  const float ra = static_cast<float>(program.chart.fieldRa);
  const float dec = program.chart.fieldDec;
  screen.printAt(52, 70, "R.A.=" + numberText(std::floor(ra * 10.0f) / 10.0f));
  screen.printAt(53, 70, "Dec= " + numberText(std::trunc(dec * 10.0f) / 10.0f));
}

ScopePanel scopeOf(PanelCode code) { return code == PanelCode::Finder ? ScopePanel::Finder : ScopePanel::MainScope; }

// A panel with its view about the field centre.
FieldPanel panelFor(const Program& program, PanelCode code, ViewForm form, float field) {
  FieldPanel panel = makeFieldPanel(code, field, program.scopes.finderOrientation, program.scopes.mainOrientation);
  const ChartView& chart = program.chart;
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
  return slice;
}

// The passes of a panel walked by declination, over cursors and polar star
// files of their own.
void drawByDeclination(Program& program, const FieldPanel& panel, const DecSlice& band, float magLimit) {
  CatalogueDb& db = program.catalogue;
  const TableCursor stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(stars, "Dec");
  const TableCursor deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(deep, "DeepDec");
  StarFiles polarFiles = openStarFiles(program.directory, polarStarFilesFor(program.chart.fieldDec));
  brightStarPassPolar(program, stars, panel, band);
  faintStarPassPolar(program, polarFiles, panel, band, magLimit);
  deepSkyPassPolar(program, deep, panel, band);
  db.closeTable(stars);
  db.closeTable(deep);
}

void drawStereographicPanel(Program& program, const ViewCursors& cursors, PanelCode code, float field,
                            float magLimit) {
  const FieldPanel panel = panelFor(program, code, ViewForm::Stereographic, field);
  if (code == PanelCode::Finder) program.chart.finderView = panel.view;
  const double reach = walkReachDegrees(panel.view);
  const RaRange range = raRangeAround(panel.view, reach);
  const RaSlice slice{range.startRa, range.endRa};
  const FieldClip clip(program.screen, {panel.circleCentre.x, screenY(code, panel.circleCentre.y)});
  if (const auto band = polarBand(panel.view, reach, range)) {
    drawByDeclination(program, panel, *band, magLimit);
  } else {
    brightStarPassStereo(program, cursors.stars, panel, slice);
    faintStarPassStereo(program, *program.telescopeStarFiles, panel, slice, magLimit);
    deepSkyPassStereo(program, cursors.deep, panel, slice);
  }
  bodyPassInView(program, panel);
}

void drawPolarPanel(Program& program, const ViewCursors& cursors, PanelCode code, float field, float magLimit) {
  const FieldPanel panel = panelFor(program, code, ViewForm::Polar, field);
  if (code == PanelCode::Finder) program.chart.finderView = panel.view;
  const DecSlice slice = polarDecSlice(program.chart.fieldDec, field, code);
  const FieldClip clip(program.screen, panel.circleCentre);
  brightStarPassPolar(program, cursors.stars, panel, slice);
  faintStarPassPolar(program, *program.telescopeStarFiles, panel, slice, magLimit);
  deepSkyPassPolar(program, cursors.deep, panel, slice);
  bodyPassInView(program, panel);
}

}  // namespace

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

void drawTelescopeViews(Program& program, bool polar) {
  Screen& screen = program.screen;
  program.catalogue.closeAllTables();
  resetPlottedTables(program);
  drawTelescopePanel(program.screen, {program.panelPicture, program.directory}, program.scopes, program.shell.magnitudeOffset, program.selection);
  screen.floodFill(150, 400, 1, 1);
  showSelection(program);
  const ViewCursors cursors = openCatalogue(program, polar);

  if (pointerRestsOnFinderView(program)) {
    writeFieldPosition(program);
    screen.setTextColour(screen.textForeground(), 1);
    return;
  }
  program.requests.scopeRedrawRequest = 0;
  drawReadoutBox(program);

  const ScopeSetup& setup = program.scopes;
  const float finderField = fieldDegrees(setup.finderField);
  const float mainField = fieldDegrees(setup.mainField);
  if (polar) {
    drawPolarPanel(program, cursors, PanelCode::Finder, finderField, setup.finderMagLimit);
    drawPolarPanel(program, cursors, PanelCode::MainPolar, mainField, setup.mainMagLimit);
    screen.drawLine(0, 9, 350, 333, 11, LineShape::Box);  // the main chart's frame again
  } else {
    drawStereographicPanel(program, cursors, PanelCode::Finder, finderField, setup.finderMagLimit);
    drawStereographicPanel(program, cursors, PanelCode::MainStereographic, mainField, setup.mainMagLimit);
  }
  screen.printAt(1, 1, " ");
  screen.setTextColour(screen.textForeground(), 1);
}

}  // namespace noctavel
