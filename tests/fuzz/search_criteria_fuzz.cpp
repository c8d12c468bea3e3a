// Fuzz target: the customised-search criteria (any mask, texts, windows and
// limits, as the prompts can fill them) walked over the real catalogue.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "catalogue/catalogue_db.h"
#include "common/errors.h"
#include "fuzz_bytes.h"
#include "search/deep_sky_walk.h"
#include "sky/observing_site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  static CatalogueDb db{std::filesystem::path(NOCTAVEL_FUZZ_DATA_DIR)};
  fuzz::FuzzBytes in({data, size});
  SearchCriteria criteria;
  criteria.mask = in.byte() & 0x3F;
  criteria.constellation = in.text(8);
  criteria.type = in.text(24);
  criteria.raMin = in.value<float>();
  criteria.raMax = in.value<float>();
  criteria.decMin = in.value<float>();
  criteria.decMax = in.value<float>();
  criteria.magMin = magnitudeTenths(in.value<float>());
  criteria.magMax = magnitudeTenths(in.value<float>());
  const double minAltitude = in.value<float>();
  const ObservingSite site{in.value<float>(), in.value<float>(), 0};
  const std::int64_t instant = in.value<std::int32_t>();
  if (siteProblem(site).empty()) {
    criteria.altitude = (in.byte() & 1) ? altitudeTonight(minAltitude, site, instant, TimeZone::fixed(in.value<std::int16_t>() % 900))
                                        : altitudeAtInstant(minAltitude, site, instant);
  }
  try {
    DeepSkyWalk walk(db, criteria);
    for (int hits = 0; hits < 50 && walk.nextHit(); ++hits) {
      const DeepRecord& object = db.currentObject;
      if (criteria.has(SearchCriteria::kMagnitude) && !(object.MAG >= criteria.magMin && object.MAG < criteria.magMax + 1))
        std::abort();
    }
  } catch (const RuntimeError&) {
  }
  db.closeAllTables();
  return 0;
}
