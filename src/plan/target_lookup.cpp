#include "plan/target_lookup.h"

#include <cmath>

#include "common/blanks.h"
#include "common/text_case.h"
#include "search/body_pages.h"
#include "search/object_lookup.h"
#include "search/star_lines.h"
#include "search/star_lookup.h"

namespace noctavel {

namespace {

std::string typeWords(const std::string& capitals) {
  std::string words = trimmed(capitals);
  bool first = true;
  for (char& c : words) {
    if (c == ' ') {
      first = true;
      continue;
    }
    if (!first && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    first = false;
  }
  return words;
}

bool findObjectTarget(CatalogueDb& db, const ConstellationTable& constellations, ResolvedTarget& found) {
  const TableCursor deep = db.openTable("stardata.dbf", "Deep");
  const ObjectMatch match = findObject(db, deep, found.name);
  db.closeAllTables();
  if (match != ObjectMatch::Name) return false;
  const DeepRecord& object = db.currentObject;
  found.kind = ResolvedTarget::Kind::Object;
  found.designation = trimmed(object.OBJECT.view());
  found.otherName = trimmed(object.AKA.view());
  found.type = typeWords(std::string(object.TYPE.view()));
  if (object.MAG != kUnknownMagnitude) found.magnitude = object.MAG / 10.0;
  found.band = trimmed(object.BAND.view());
  found.size = trimmed(object.SIZE.view());
  found.constellation = constellationFullName(constellations, trimmed(object.CONST.view())).value_or("");
  found.position = {object.RA, object.DEC};
  return true;
}

bool findStarTarget(CatalogueDb& db, const ConstellationTable& constellations, ResolvedTarget& found) {
  const TableCursor names = db.openTable("stardata.dbf", "StarName");
  const std::optional<StarMatch> match = matchStar(db, names, upperCase(trimmed(found.name)));
  if (!match) {
    db.closeAllTables();
    return false;
  }
  const std::string nameLine = loadMatchedStar(db, *match);
  // A star without a proper name goes by its Henry Draper number, as the
  // star lookup's page names it.
  if (!match->named) setHenryDraperName(db.currentStarName, match->hdNumber);
  db.closeAllTables();
  const StarsRecord& star = db.currentStar;
  found.kind = ResolvedTarget::Kind::Star;
  found.hdNumber = star.HDNUM;
  found.designation = "HD " + std::to_string(star.HDNUM);
  found.otherName = match->named ? trimmed(nameLine) : std::string();
  found.type = "Star";
  found.magnitude = star.VISMAG / 10.0;
  found.band = "V";
  found.position = {star.RA, star.DEC};
  found.constellation = constellationOfPosition(constellations, found.position);
  return true;
}

void findBodyTarget(SolarSystemBody body, const ConstellationTable& constellations, const SiteSetup& setup,
                    std::int64_t instantUtc, ResolvedTarget& found) {
  const BodyState state = bodyState(body, julianDay(instantUtc), setup.site);
  found.kind = ResolvedTarget::Kind::Body;
  found.body = body;
  found.designation = std::string(bodyName(body));
  found.type = body == SolarSystemBody::Sun ? "Star" : body == SolarSystemBody::Moon ? "Moon" : "Planet";
  found.magnitude = state.magnitude;
  found.band = "V";
  const double arcsec = state.diameterArcsec;
  found.size = arcsec >= 120 ? std::to_string(static_cast<int>(std::lround(arcsec / 60))) + "'"
                             : std::to_string(static_cast<int>(std::lround(arcsec))) + "\"";
  found.position = state.topocentric;
  found.constellation = constellationOfPosition(constellations, found.position);
}

}  // namespace

ResolvedTarget findListTarget(CatalogueDb& db, const ConstellationTable& constellations, const SiteSetup& setup,
                           std::int64_t instantUtc, const ObservingTarget& target) {
  ResolvedTarget found;
  found.name = target.name;
  if (trimmed(target.name).empty()) return found;
  if (const auto body = bodyByName(target.name)) {
    findBodyTarget(*body, constellations, setup, instantUtc, found);
    return found;
  }
  if (findObjectTarget(db, constellations, found)) return found;
  if (findStarTarget(db, constellations, found)) return found;
  if (target.position) {
    found.kind = ResolvedTarget::Kind::Position;
    found.designation = found.name;
    found.type = "Position";
    found.position = *target.position;
    found.constellation = constellationOfPosition(constellations, found.position);
  }
  return found;
}

std::int16_t pageKindOf(const ResolvedTarget& target) {
  switch (target.kind) {
    case ResolvedTarget::Kind::Object: return 1;
    case ResolvedTarget::Kind::Star: return 2;
    case ResolvedTarget::Kind::Body: return 3;
    default: return 0;
  }
}

}  // namespace noctavel
