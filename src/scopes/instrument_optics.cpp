#include "scopes/instrument_optics.h"

#include <cmath>
#include <numbers>

#include "common/number_text.h"
#include "scopes/scope_setup.h"

namespace noctavel {

namespace {

struct Range {
  double low, high;
  const char* reason;
};

Range rangeOf(OpticsValue kind) {
  switch (kind) {
    case OpticsValue::TelescopeFocalLength: return {20, 50000, "Focal length 20 to 50000 mm"};
    case OpticsValue::TelescopeAperture: return {5, 10000, "Aperture 5 to 10000 mm"};
    case OpticsValue::EyepieceFocalLength: return {1, 100, "Eyepiece 1 to 100 mm"};
    case OpticsValue::ApparentField: return {10, 120, "Apparent field 10 to 120\xF8"};
    case OpticsValue::FieldStop: return {1, 80, "Field stop 1 to 80 mm"};
    case OpticsValue::FinderMagnification: return {1, 100, "Magnification 1 to 100"};
    case OpticsValue::FinderAperture: return {5, 500, "Aperture 5 to 500 mm"};
    case OpticsValue::TrueField: return {kNarrowestField, kWidestField, "Fields are .1 to 60 degrees"};
    case OpticsValue::RingSize: return {0.1, 30, "Rings are .1 to 30 degrees"};
  }
  return {0, 0, ""};
}

// A worked-out true field the views cannot draw.
std::optional<std::string> refusalOfField(double degrees) {
  if (std::isfinite(degrees) && degrees >= kNarrowestField && degrees <= kWidestField) return std::nullopt;
  if (!std::isfinite(degrees)) return std::string("Gives no field");
  return "Gives " + trueFieldText(degrees).substr(0, 6) + "\xF8: not .1 to 60";
}

}  // namespace

double magnification(double telescopeFocalLength, double eyepieceFocalLength) {
  return telescopeFocalLength / eyepieceFocalLength;
}

double trueFieldDegrees(double telescopeFocalLength, const Eyepiece& eyepiece) {
  if (eyepiece.fieldStop > 0) return eyepiece.fieldStop / telescopeFocalLength * 180.0 / std::numbers::pi;
  return eyepiece.apparentField / magnification(telescopeFocalLength, eyepiece.focalLength);
}

double trueFieldDegrees(const FinderOptics& finder) {
  if (finder.trueField > 0) return finder.trueField;
  return finder.apparentField / finder.magnification;
}

double exitPupil(double aperture, double magnification) { return aperture / magnification; }

double magnitudeLimitFromAperture(double aperture) { return 2.0 + 5.0 * std::log10(aperture); }

std::string trueFieldText(double degrees) {
  // Three significant figures.
  const double step = degrees < 1.0 ? 1000.0 : degrees < 10.0 ? 100.0 : 10.0;
  return withoutLeadingBlank(numberText(static_cast<float>(std::round(degrees * step) / step)));
}

std::optional<std::string> refusalOf(OpticsValue kind, double value) {
  if (!std::isfinite(value)) return "Not a number";
  if (value <= 0) return "Must be more than 0";
  const Range range = rangeOf(kind);
  if (value < range.low || value > range.high) return std::string(range.reason);
  return std::nullopt;
}

std::optional<std::string> refusalOfAnswer(OpticsValue kind, const std::string& answer) {
  const auto number = parseLeadingNumber(answer);
  if (!number || number->length != answer.size()) return "Not a number";
  return refusalOf(kind, number->value);
}

std::optional<std::string> refusalOf(const MainOptics& main) {
  if (auto refusal = refusalOf(OpticsValue::TelescopeFocalLength, main.focalLength)) return refusal;
  if (auto refusal = refusalOf(OpticsValue::TelescopeAperture, main.aperture)) return refusal;
  if (main.eyepieces.empty() || main.eyepieces.size() > static_cast<size_t>(kMaxEyepieces))
    return "1 to " + withoutLeadingBlank(numberText(kMaxEyepieces)) + " eyepieces";
  if (main.chosen < 0 || main.chosen >= static_cast<int>(main.eyepieces.size())) return "No such eyepiece";
  for (const Eyepiece& eyepiece : main.eyepieces) {
    if (auto refusal = refusalOf(OpticsValue::EyepieceFocalLength, eyepiece.focalLength)) return refusal;
    if (eyepiece.apparentField == 0 && eyepiece.fieldStop == 0) return "Apparent field or field stop";
    if (eyepiece.apparentField != 0)
      if (auto refusal = refusalOf(OpticsValue::ApparentField, eyepiece.apparentField)) return refusal;
    if (eyepiece.fieldStop != 0)
      if (auto refusal = refusalOf(OpticsValue::FieldStop, eyepiece.fieldStop)) return refusal;
    if (magnification(main.focalLength, eyepiece.focalLength) < 1) return "Magnification under 1";
    if (auto refusal = refusalOfField(trueFieldDegrees(main.focalLength, eyepiece))) return refusal;
  }
  return std::nullopt;
}

std::optional<std::string> refusalOf(const FinderOptics& finder) {
  if (auto refusal = refusalOf(OpticsValue::FinderMagnification, finder.magnification)) return refusal;
  if (auto refusal = refusalOf(OpticsValue::FinderAperture, finder.aperture)) return refusal;
  if (finder.trueField != 0) return refusalOf(OpticsValue::TrueField, finder.trueField);
  if (auto refusal = refusalOf(OpticsValue::ApparentField, finder.apparentField)) return refusal;
  return refusalOfField(trueFieldDegrees(finder));
}

}  // namespace noctavel
