#include "plan/target_page_lines.h"

#include "common/blanks.h"
#include "common/text_wrap.h"
#include "screen/cp437.h"
#include "search/body_pages.h"
#include "search/coordinates_line.h"
#include "search/object_fields.h"
#include "search/object_page_lines.h"
#include "search/star_lines.h"
#include "sky/body_page_lines.h"
#include "sky/sky_page_line.h"

namespace noctavel {

namespace {

std::vector<std::string> objectLines(const TargetPageRecords& records, const NightOverview& overview) {
  DeepRecord object = records.catalogue.currentObject;
  blankFieldsFromFirstDash(object);
  const ObjectPageLines page = objectPageLines(object, records.constellations);
  std::vector<std::string> lines{page.name};
  if (!trimmed(object.AKA.view()).empty()) lines.push_back(page.aka);
  lines.insert(lines.end(), {page.type, page.objectClass, page.position, page.magnitudeAndSize, page.constellation,
                             fixedPositionSkyLine({object.RA, object.DEC}, overview.setup, overview.instantUtc)});
  if (!page.description.empty()) {
    for (std::string& row : wrapText("Description is as follows: " + page.description, kPrintedPageLineWidth, 3))
      lines.push_back(std::move(row));
  }
  return lines;
}

std::vector<std::string> starLinesOf(const TargetPageRecords& records, const NightOverview& overview) {
  const CatalogueDb& db = records.catalogue;
  const StarsRecord& star = db.currentStar;
  SelectedStarLines page =
      starLines(star, rightTrimmed(db.currentStarName.NAME.view()), records.showcon, NearZeroMinus::Tight);
  page.skyLine = fixedPositionSkyLine({star.RA, star.DEC}, overview.setup, overview.instantUtc);
  return starPanelLines(page);
}

std::vector<std::string> positionLines(const ResolvedTarget& target, const NightOverview& overview) {
  const EquatorialPosition& p = target.position;
  return {rightTrimmed(coordinatesLine(p.raHours, p.decDegrees, NearZeroMinus::Tight)), "In " + target.constellation,
          fixedPositionSkyLine(p, overview.setup, overview.instantUtc)};
}

}  // namespace

std::vector<std::string> targetPageLines(const TargetPageRecords& records, const NightOverview& overview,
                                         const ObservingTarget& entry) {
  const ResolvedTarget target =
      findListTarget(records.catalogue, records.constellations, overview.setup, overview.instantUtc, entry);
  std::vector<std::string> lines;
  switch (target.kind) {
    case ResolvedTarget::Kind::Object: lines = objectLines(records, overview); break;
    case ResolvedTarget::Kind::Star: lines = starLinesOf(records, overview); break;
    case ResolvedTarget::Kind::Body: {
      const BodyPageLines page = bodyPageLines(*target.body, overview.setup, overview.instantUtc);
      lines = bodyPanelLines(page, constellationOfPosition(records.constellations, page.position));
      break;
    }
    case ResolvedTarget::Kind::Position: lines = positionLines(target, overview); break;
    case ResolvedTarget::Kind::NotFound: break;
  }
  // The screen's text is code page 437; the page's is UTF-8.
  for (std::string& line : lines) line = cp437ToUtf8(rightTrimmed(line));
  return lines;
}

}  // namespace noctavel
