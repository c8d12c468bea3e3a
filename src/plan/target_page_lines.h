#pragma once
// A target's information page as the screen shows it, in lines for the
// printed night: an object's panel page, a star's page, a body's page, or a
// position's place and sky line.

#include <string>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/constellation_tables.h"
#include "plan/night_plan.h"

namespace noctavel {

// What the pages read: the catalogue (its current records are changed and
// its tables left closed) and the constellation tables.
struct TargetPageRecords {
  CatalogueDb& catalogue;
  const ConstellationTable& constellations;
  const ShowconTable& showcon;
};

// Characters of a printed information line: a longer description is
// wrapped to it.
inline constexpr std::size_t kPrintedPageLineWidth = 100;

// The page of the target the entry names, in UTF-8, with the sky line at the
// night's set time; none for a name not found.
std::vector<std::string> targetPageLines(const TargetPageRecords& records, const NightOverview& overview,
                                         const ObservingTarget& entry);

}  // namespace noctavel
