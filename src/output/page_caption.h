#pragma once
// The caption line under a printed chart: where the telescope views are
// centred, both instruments' fields and orientations, and the date.

#include <cstdint>
#include <ctime>
#include <string>

#include "chart/chart_view.h"
#include "scopes/scope_setup.h"

namespace noctavel {

// "i" and "r" in either case: "inverted", "reversed", both, or "upright".
std::string orientationWords(const std::string& orientation);

// UTF-8, for example "Views centred on R.A. 5h 35.3m, Dec. -5° 23' · Finder 5°
// inverted and reversed · Main 1° reversed · 2026-12-23".
std::string pageCaption(const ChartView& chart, const ScopeSetup& scopes, const std::tm& date);

// The local date of the sky shown: an instant and its zone (minutes east of
// UTC).
std::tm chartDate(std::int64_t instantUtc, int offsetMinutes);

}  // namespace noctavel
