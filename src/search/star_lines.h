#pragma once
// The information lines of one bright star, shared by the star pages and kept
// in the page selection so the telescope panel can show them again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/records.h"
#include "chart/constellation_tables.h"
#include "search/coordinates_line.h"
#include "scopes/page_selection.h"

namespace noctavel {

// Name, designation, position, magnitude, spectral and companion lines of a
// star, with its parallax and companion separation.
SelectedStarLines starLines(const StarsRecord& star, std::string_view name, const ShowconTable& showcon,
                            NearZeroMinus minus);

// The lines as the panel page shows them, top to bottom: name, designation,
// position, magnitude, the distance when known, spectral type, the companion
// when there is one, and the sky line.
std::vector<std::string> starPanelLines(const SelectedStarLines& lines);

// The name a star without a proper name goes by.
void setHenryDraperName(StarNameRecord& name, std::int32_t hdNumber);

}  // namespace noctavel
