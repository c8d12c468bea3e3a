#include "chart/telescope_views.h"

#include <cmath>
#include <string>

#include "chart/deep_sky_pass.h"
#include "chart/east_edge_search.h"
#include "chart/field_search.h"
#include "chart/polar_projection.h"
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
}

// The selected object's or star's page goes back into the information box,
// in either form of the views.
void showSelection(Program& program) {
  const Activities& activities = program.activities;
  const std::int16_t kind = program.shell.selectedObjectKind;
  if (kind == 1) {
    if (activities.showObjectPage) activities.showObjectPage(program);
  } else if (kind == 3) {
    if (activities.showBodyPage) activities.showBodyPage(program);
  } else if (kind == 2) {
    // The star page draws only once a page is due, as it is for the star
    // found last.
    program.shell.pageJustShown = 1;
    if (activities.showStarPage) activities.showStarPage(program, program.catalogue.currentStarName.HDCAT);
  }
}

// The deep-sky passes read the catalogue through currentObject, which also
// holds the selected object whose page every redraw shows again: it is put
// back however the drawing ends.
class SelectedObjectKept {
public:
  explicit SelectedObjectKept(CatalogueDb& db) : db_(db), object_(db.currentObject) {}
  ~SelectedObjectKept() { db_.currentObject = object_; }
  SelectedObjectKept(const SelectedObjectKept&) = delete;
  SelectedObjectKept& operator=(const SelectedObjectKept&) = delete;

private:
  CatalogueDb& db_;
  DeepRecord object_;
};

ViewCursors openCatalogue(Program& program, bool polar) {
  CatalogueDb& db = program.catalogue;
  ViewCursors cursors;
  cursors.stars = db.openTable("stardata.dbf", "Stars");
  db.setIndex(cursors.stars, polar ? "Dec" : "RightAsc");
  cursors.deep = db.openTable("stardata.dbf", "Deep");
  db.setIndex(cursors.deep, polar ? "DeepDec" : "DeepRADec");
  const StarFileSet set = polar ? polarStarFilesFor(program.chart.chartDec) : StarFileSet::WholeSky;
  program.telescopeStarFiles.emplace(openStarFiles(program.directory.path(), set));
  return cursors;
}

bool pointerRestsOnFinderView(const Program& program) {
  const PointerState& pointer = program.shell.pointer;
  return program.shell.scopeRedrawRequest == 0 && pointer.x > 350 && pointer.y < 180;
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

FieldPanel panelFor(const Program& program, PanelCode code, float field) {
  return makeFieldPanel(code, field, program.scopes.finderOrientation, program.scopes.mainOrientation);
}

void drawStereographicPanel(Program& program, const ViewCursors& cursors, PanelCode code, float field,
                            float magLimit) {
  ChartView& chart = program.chart;
  const SearchSpinner spinner = [&program] { spin(program); };
  const FieldReference reference = searchFieldReference(chart.fieldRa, chart.fieldDec, field, scopeOf(code), spinner);
  if (code == PanelCode::Finder) {
    chart.finderRefRa = reference.walkStartRa;
    chart.finderRefDec = reference.refDec;
  }
  const EastEdge edge = searchEastEdge(reference.frame, reference.lastPixel, reference.walkStartRa, reference.refDec,
                                       kTelescopePanelEastEdge, chart.chartDec, spinner);
  FieldPanel panel = panelFor(program, code, field);
  panel.frame = reference.frame;
  const RaSlice slice{reference.walkStartRa, edge.ra};
  brightStarPassStereo(program, cursors.stars, panel, slice);
  faintStarPassStereo(program, *program.telescopeStarFiles, panel, slice, magLimit);
  deepSkyPassStereo(program, cursors.deep, panel, slice);
}

void drawPolarPanel(Program& program, const ViewCursors& cursors, PanelCode code, float field, float magLimit) {
  ChartView& chart = program.chart;
  FieldPanel panel = panelFor(program, code, field);
  panel.polarFrame = makePolarFieldFrame(chart.fieldRa, chart.fieldDec, field, scopeOf(code));
  if (code == PanelCode::Finder) {
    chart.finderPoleX = panel.polarFrame.poleX;
    chart.finderPoleY = panel.polarFrame.poleY;
  }
  const PolarFieldReference reference =
      searchPolarFieldReference(chart.fieldRa, chart.fieldDec, field, scopeOf(code), [&program] { spin(program); });
  if (code == PanelCode::Finder) chart.finderRefDec = reference.refDec;
  const DecSlice slice = polarDecSlice(reference.refDec, field, code);
  brightStarPassPolar(program, cursors.stars, panel, slice);
  faintStarPassPolar(program, *program.telescopeStarFiles, panel, slice, magLimit);
  deepSkyPassPolar(program, cursors.deep, panel, slice);
}

}  // namespace

void drawTelescopeViews(Program& program, bool polar) {
  Screen& screen = program.screen;
  const SelectedObjectKept kept(program.catalogue);
  program.catalogue.closeAllTables();
  resetPlottedTables(program);
  drawTelescopePanel(program);
  screen.floodFill(150, 400, 1, 1);
  showSelection(program);
  const ViewCursors cursors = openCatalogue(program, polar);

  if (pointerRestsOnFinderView(program)) {
    writeFieldPosition(program);
    screen.setTextColour(screen.textForeground(), 1);
    return;
  }
  program.shell.scopeRedrawRequest = 0;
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
