#pragma once
// Placing a telescope panel's projection: the searches move the reference
// point of the panel's frame until the requested field centre falls on the
// panel centre (500, 100), and give the right ascension the panel's catalogue
// walks start at.

#include "chart/polar_projection.h"
#include "chart/projection_constants.h"
#include "chart/stereographic_projection.h"

namespace noctavel {

// The finder search ends when its x window is met, which it never is when
// one right-ascension step jumps the 6-pixel window (small fields near the
// equator) or the field centre cannot be brought there (fields close to a
// pole). After this many passes it stops with the last reference. Searches
// that can meet the window need at most some 33,000 passes (within a few
// degrees of a pole); a 5-degree field at 30 degrees about 450.
inline constexpr int kFinderSearchPassLimit = 50000;

struct FieldReference {
  StereographicFrame frame;   // built at the start of the last pass: the panel is drawn with it
  double refRa = 0.0;         // hours, after the last adjustment
  float refDec = 0.0f;        // degrees, after the last adjustment
  PixelPoint lastPixel;       // the field centre as the last pass projected it
  double walkStartRa = 0.0;   // refRa, less 24 when above 24: start key of the walks and of the edge search
  int passes = 0;
  bool passLimitReached = false;
};

// Stereographic panels. The finder repeats passes until the projected field
// centre's x lies in 498..503 (or the pass limit); the main scope makes one
// pass, which leaves its field centre near (590 - 96 cos(dec), 105) of its
// frame. Calls the spinner once per pass. Throws RuntimeError for an
// unusable field.
FieldReference searchFieldReference(double fieldRa, double fieldDec, float fieldDegrees, ScopePanel panel,
                                    const SearchSpinner& spinner);

struct PolarFieldReference {
  double refRa = 0.0;   // hours
  float refDec = 0.0f;  // degrees: fixes the declination range of the polar walks
  PixelPoint pixel;     // where the one pass projected the starting reference
};

// Polar panels: one pass for either panel (the finder's calls the spinner);
// the declination differs from fieldDec by at most one step.
PolarFieldReference searchPolarFieldReference(double fieldRa, double fieldDec, float fieldDegrees, ScopePanel panel,
                                              const SearchSpinner& spinner);

}  // namespace noctavel
