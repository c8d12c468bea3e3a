#include "chart/deep_sky_pass.h"

#include <algorithm>

#include "chart/catalogue_regions.h"
#include "chart/deep_symbols.h"
#include "chart/field_view.h"
#include "common/blanks.h"

namespace noctavel {

namespace {

SymbolPanel symbolPanelFor(PanelCode code, bool polar) {
  if (polar) return SymbolPanel::Polar;
  return code == PanelCode::Finder ? SymbolPanel::StereoFinder : SymbolPanel::StereoMainScope;
}

void recordObject(PlottedObjectTable& table, const DeepRecord& object, int x, int y) {
  // The count is the index of the next free entry, starting at 1. Filling the last entry pushes it
  // past kEntries, and from then on this test turns objects away.
  if (table.count < 1 || table.count > PlottedObjectTable::kEntries) return;
  PlottedObject& entry = table.entries[table.count];
  const std::string_view name = object.OBJECT.view();
  std::copy_n(name.begin(), std::min(name.size(), entry.name.size()), entry.name.begin());
  entry.x = static_cast<std::int16_t>(x);
  entry.y = static_cast<std::int16_t>(y);
  ++table.count;
}

// Tries one record of a walk: the limit, the projection and the circle.
void tryObject(const TelescopePassInputs& in, PlottedObjectTable& objects, const FieldPanel& panel,
               const DeepRecord& object) {
  if (!passesDeepSkyLimit(in.scopes, object)) return;
  const PixelPoint p = projectFieldView(object.RA, object.DEC, panel.view);
  if (outsideFieldCircle(p.x, p.y, panel.circleCentre.x, panel.circleCentre.y)) return;
  std::optional<ExactPixel> exact;
  if (in.display) exact = projectFieldViewExact(object.RA, object.DEC, panel.view);
  plotDeepObject(in, objects, panel.code, panel.view.form == ViewForm::Polar, p, object, exact);
}

}  // namespace

bool passesDeepSkyLimit(const ScopeSetup& setup, const DeepRecord& object) {
  if (setup.objectMagLimitOn == 0) return true;
  // MAG is in tenths of a magnitude: 85 means 8.5, which passes a limit of 8.5 and fails one of
  // 8.4.
  return !(static_cast<float>(object.MAG) / 10.0f > setup.mainMagLimit || object.MAG == kUnknownMagnitude);
}

void plotDeepObject(const TelescopePassInputs& in, PlottedObjectTable& objects, PanelCode code, bool polar,
                    PixelPoint at, const DeepRecord& object, std::optional<ExactPixel> exact) {
  const int type = deepSkyType(object.TYPE.view());
  const PixelPoint p = orientFieldPoint(code, at, in.scopes.finderOrientation, in.scopes.mainOrientation);
  const int y = screenY(code, p.y);
  if (in.deepTypeToggle[type] == type) {
    drawDeepSymbol(in.screen, in.symbolImages, type, p.x, p.y, symbolPanelFor(code, polar));
    if (in.display) {
      ChartItem item;
      item.kind = ChartItemKind::DeepSky;
      item.area = chartAreaOf(code);
      item.at = screenPointOfPanel(code, exact.value_or(ExactPixel{static_cast<float>(at.x), static_cast<float>(at.y)}),
                                   in.scopes.finderOrientation, in.scopes.mainOrientation);
      item.symbol = type;
      item.magnitude = object.MAG == kUnknownMagnitude ? 99.0f : static_cast<float>(object.MAG) / 10.0f;
      item.label = trimmed(object.OBJECT.view());
      in.display->add(std::move(item));
    }
  }
  recordObject(objects, object, p.x, y);
}

void deepSkyPassStereo(const TelescopePassInputs& in, PlottedObjectTable& objects, TableCursor deep,
                       const FieldPanel& panel, RaSlice slice, std::optional<std::vector<DeepRecord>> readAhead) {
  walkRaSlice<DeepRecord>(
      in.catalogue, deep, slice, [&] { in.screen.pollPoint(); },
      [&](const DeepRecord& object) { tryObject(in, objects, panel, object); }, std::move(readAhead));
}

void deepSkyPassPolar(const TelescopePassInputs& in, PlottedObjectTable& objects, TableCursor deep,
                      const FieldPanel& panel, const DecSlice& slice,
                      std::optional<std::vector<DeepRecord>> readAhead) {
  walkDecSlice<DeepRecord>(
      in.catalogue, deep, panel.view, slice, [&] { in.screen.pollPoint(); },
      [&](const DeepRecord& object) { tryObject(in, objects, panel, object); }, std::move(readAhead));
}

}  // namespace noctavel
