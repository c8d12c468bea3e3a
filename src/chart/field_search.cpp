#include "chart/field_search.h"

#include <cmath>

#include "chart/field_size_check.h"
#include "common/number_text.h"

namespace noctavel {

namespace {

// Steps shrink with the declination (at least 1) because a right-ascension
// step spans fewer pixels there.
float stepDivisor(double fieldDec) {
  const float n = std::fabs(static_cast<float>(fieldDec));
  return n < 1.0f ? 1.0f : n;
}

// The field's width expressed in hours: F degrees * 1/15.
constexpr float kHoursPerDegree = 0.066666666f;

// Pixel windows and steps of one panel's adjustment; each test moves the
// reference towards bringing the projected field centre into its window.
struct Adjustment {
  int raUpBelowX, raDownAboveX;    // x < first: ra + step; x > second: ra - step
  int decUpBelowY, decDownAboveY;  // y < first: dec + step; y > second: dec - step
  float raStep, decStep;
};
constexpr Adjustment kFinderAdjustment{503, 497, 102, 98, 0.01f, 0.1f};
constexpr Adjustment kMainScopeAdjustment{497, 503, 98, 102, 0.001f, 0.01f};

void adjust(const Adjustment& a, PixelPoint p, float n, double& ra, float& dec) {
  if (p.x < a.raUpBelowX) ra += a.raStep / n;
  if (p.x > a.raDownAboveX) ra -= a.raStep / n;
  if (p.y < a.decUpBelowY) dec += a.decStep / n;
  if (p.y > a.decDownAboveY) dec -= a.decStep / n;
}

bool finderWindowMet(PixelPoint p) { return p.x >= 498 && p.x <= 503; }

}  // namespace

FieldReference searchFieldReference(double fieldRa, double fieldDec, float fieldDegrees, ScopePanel panel,
                                    const SearchSpinner& spinner) {
  requireUsableField(fieldDegrees);
  const bool finder = panel == ScopePanel::Finder;
  const float n = stepDivisor(fieldDec);
  const float fieldDecF = static_cast<float>(fieldDec);
  FieldReference result;
  const float widthHours = finder ? fieldDegrees * kHoursPerDegree : fieldDegrees * kHoursPerDegree / 2.0f;
  result.refRa = fieldRa - widthHours;
  if (result.refRa < 0.0) result.refRa += 24.0;
  result.refDec = fieldDecF;
  const Adjustment& adjustment = finder ? kFinderAdjustment : kMainScopeAdjustment;
  while (true) {
    if (spinner) spinner();
    ++result.passes;
    result.frame = telescopePanelFrame(result.refRa, result.refDec, fieldDegrees);
    result.lastPixel = projectStereographic(fieldRa, fieldDecF, result.frame);
    adjust(adjustment, result.lastPixel, n, result.refRa, result.refDec);
    if (!finder || finderWindowMet(result.lastPixel)) break;
    if (result.passes >= kFinderSearchPassLimit) {
      result.passLimitReached = true;
      break;
    }
  }
  result.walkStartRa = result.refRa > 24.0 ? result.refRa - 24.0 : result.refRa;
  return result;
}

PolarFieldReference searchPolarFieldReference(double fieldRa, double fieldDec, float fieldDegrees, ScopePanel panel,
                                              const SearchSpinner& spinner) {
  const bool finder = panel == ScopePanel::Finder;
  if (finder && spinner) spinner();
  // Both panels project with the finder's form, without the left-right
  // mirror of the drawing mapping.
  const PolarFieldFrame frame = makePolarFieldFrame(fieldRa, fieldDec, fieldDegrees, ScopePanel::Finder);
  const float n = stepDivisor(fieldDec);
  PolarFieldReference result;
  result.refRa = fieldRa - fieldDegrees * kHoursPerDegree;
  result.refDec = static_cast<float>(fieldDec);
  const float r = (90.0f - std::fabs(result.refDec)) * 200.0f / fieldDegrees;
  const float theta = static_cast<float>(result.refRa) * geometry::kPi / 12.0f;
  result.pixel = {rnd(frame.poleX + r * std::cos(theta)), rnd(200.0f - (frame.poleY + r * std::sin(theta)))};
  const float raStep = finder ? 0.3f : 0.1f;
  const float decStep = finder ? 0.1f : 0.01f;
  if (result.pixel.x < 497) result.refRa += raStep / n;
  if (result.pixel.x > 503) result.refRa -= raStep / n;
  if (result.pixel.y < 98) result.refDec += decStep / n;
  if (result.pixel.y > 102) result.refDec -= decStep / n;
  return result;
}

}  // namespace noctavel
