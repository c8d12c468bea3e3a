#pragma once
// The optics an observer knows their instruments by, and what follows from
// them: the main telescope's focal length and aperture with its eyepieces,
// the finder's magnification and aperture; the true field, magnification,
// exit pupil and a magnitude limit from the aperture. The ranges each value
// may take, with the reason a value out of range is refused.

#include <optional>
#include <string>
#include <vector>

namespace noctavel {

// An eyepiece by its focal length and apparent field; a field stop, when
// known, gives the true field directly. 0 marks a value not given.
struct Eyepiece {
  float focalLength = 0;    // mm
  float apparentField = 0;  // degrees
  float fieldStop = 0;      // mm

  bool operator==(const Eyepiece&) const = default;
};

// The main telescope; no optics when the focal length is 0 (its field is
// then given in degrees). `chosen` indexes `eyepieces`.
struct MainOptics {
  float focalLength = 0;  // mm
  float aperture = 0;     // mm
  std::vector<Eyepiece> eyepieces;
  int chosen = 0;

  bool given() const { return focalLength > 0 && !eyepieces.empty(); }
  const Eyepiece& eyepiece() const { return eyepieces.at(static_cast<size_t>(chosen)); }
  bool operator==(const MainOptics&) const = default;
};

// The finder (9x50: magnification 9, aperture 50) with the apparent field of
// its eyepiece or its true field; no optics when the magnification is 0.
struct FinderOptics {
  float magnification = 0;
  float aperture = 0;       // mm
  float apparentField = 0;  // degrees, 0 when the true field is given
  float trueField = 0;      // degrees, 0 when worked out from the apparent field

  bool given() const { return magnification > 0; }
  bool operator==(const FinderOptics&) const = default;
};

inline constexpr int kMaxEyepieces = 6;

// Magnification F / f.
double magnification(double telescopeFocalLength, double eyepieceFocalLength);
// True field in degrees: the field stop over the telescope's focal length
// (radians) when the stop is known, else the apparent field over the
// magnification.
double trueFieldDegrees(double telescopeFocalLength, const Eyepiece& eyepiece);
double trueFieldDegrees(const FinderOptics& finder);
// Exit pupil in mm: aperture over magnification.
double exitPupil(double aperture, double magnification);
// The faintest star an aperture shows to the eye: 2 + 5 log10(D in mm).
double magnitudeLimitFromAperture(double aperture);

// What the field texts of the set-up hold for a true field: two decimals
// below 10 degrees and one above, without trailing zeros or a zero before
// the point (1.08, .43, 5.8, 12.5), so it fits the panel's value box.
std::string trueFieldText(double degrees);

// The values the optics take and their ranges. Each refusal is a short
// reason for the prompt (at most 28 characters); nullopt means accepted.
enum class OpticsValue {
  TelescopeFocalLength,  // 20 to 50000 mm
  TelescopeAperture,     // 5 to 10000 mm
  EyepieceFocalLength,   // 1 to 100 mm
  ApparentField,         // 10 to 120 degrees
  FieldStop,             // 1 to 80 mm
  FinderMagnification,   // 1 to 100
  FinderAperture,        // 5 to 500 mm
  TrueField,             // the views' fields, .1 to 60 degrees
  RingSize,              // .1 to 30 degrees across
};
std::optional<std::string> refusalOf(OpticsValue kind, double value);
// A typed answer: not a number, or out of its range.
std::optional<std::string> refusalOfAnswer(OpticsValue kind, const std::string& answer);

// Whole instruments: every value in range, at least one of apparent field
// and field stop for each eyepiece, and every true field drawable.
std::optional<std::string> refusalOf(const MainOptics& main);
std::optional<std::string> refusalOf(const FinderOptics& finder);

}  // namespace noctavel
