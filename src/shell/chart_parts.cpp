#include "shell/chart_parts.h"

#include "shell/sky_instant.h"
#include "shell/views_warm_up.h"

namespace noctavel {

BodySky bodySkyOf(Program& program) { return {skyClockOf(program), program.skyBodies}; }

TelescopePanelInputs telescopePanelInputsOf(Program& program) {
  return {program.panelPicture, program.directory, program.scopes, program.shell.magnitudeOffset, program.selection};
}

ChartFrameInputs chartFrameInputsOf(Program& program) {
  return {program.window, telescopePanelInputsOf(program), program.deepTypeToggle};
}

MainChartDrawing mainChartDrawingOf(Program& program) {
  return {program.screen, program.catalogue, program.chart, program.requests, program.selection.kind,
          program.mainChartStars, program.gridDots, program.symbolImages, program.shell.magnitudeOffset,
          chartFrameInputsOf(program), &program.chartDisplay};
}

TelescopePassInputs telescopePassInputsOf(Program& program) {
  return {program.screen, program.window, program.catalogue, program.scopes, program.symbolImages,
          program.deepTypeToggle, program.shell.magnitudeOffset, bodySkyOf(program), &program.chartDisplay};
}

TelescopeViewInputs telescopeViewInputsOf(Program& program) {
  return {telescopePassInputsOf(program), program.chart, program.requests, program.selection, program.directory,
          program.panelPicture, program.shell.pointer, program.telescopeStarFiles, kPrefetchedWalkRecords,
          FaintWalkPieces{}, &program.viewsCatalogue};
}

TelescopeViewTables telescopeViewTablesOf(Program& program) {
  return {program.telescopeStars, program.telescopeStarRecords, program.telescopeSaoRecords, program.plottedObjects,
          program.viewBodies};
}

SelectionPages selectionPagesOf(Program& program) {
  const Activities& activities = program.activities;
  SelectionPages pages;
  if (activities.showObjectPage) pages.object = [&program] { program.activities.showObjectPage(program); };
  if (activities.showBodyPage) pages.body = [&program] { program.activities.showBodyPage(program); };
  if (activities.showStarPage) {
    pages.star = [&program](std::int32_t hdNumber) { program.activities.showStarPage(program, hdNumber); };
  }
  return pages;
}

SkyPickerInputs skyPickerInputsOf(Program& program) {
  return {program.screen, program.window, program.directory, program.chart, program.requests, program.shell.pointer};
}

void drawTelescopeViewsOf(Program& program, bool polar) {
  endViewsWarmUp(program);
  TelescopeViewTables tables = telescopeViewTablesOf(program);
  drawTelescopeViews(telescopeViewInputsOf(program), tables, selectionPagesOf(program), polar);
}

std::function<void(bool polar)> legendReplotOf(Program& program) {
  if (!program.activities.drawTelescopeViews) return {};
  return [&program](bool polar) { program.activities.drawTelescopeViews(program, polar); };
}

}  // namespace noctavel
