/*
 * Sorts out of a list of faint stars those that are also in the bright-star table, and counts how
 * each was recognised. withoutBrightStars tries catalogue numbers first, through hash sets, and
 * compares positions only for stars without a HIP number. The position test searches the bright
 * stars by declination, so they must be sorted that way beforehand.
 */
#include "bright_star_exclusion.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "gzip_text.h"
#include "sky/sky_vector.h"
#include "source_table.h"

namespace noctavel::resources {

namespace {

constexpr double kUnknownTenths = 32767;

// `byDec` must be in ascending declination. A star without a magnitude never matches by position.
bool nearBrightStar(const FaintStar& star, const std::vector<BrightStarKey>& byDec) {
  if (!star.magnitude) return false;
  const double window = kSamePositionArcseconds / 3600.0;
  const SkyVector here = unitVectorOf({star.ra, star.dec});
  // Two stars are at least as far apart as their declinations differ, so a band of 10/3600, about
  // 0.0028 degrees, to either side misses no match and leaves few candidates for the costlier
  // angle.
  auto at = std::lower_bound(byDec.begin(), byDec.end(), star.dec - window,
                             [](const BrightStarKey& b, double dec) { return b.dec < dec; });
  for (; at != byDec.end() && at->dec <= star.dec + window; ++at) {
    // Comparing directions as vectors needs no special case where right ascension passes from 24
    // to 0 hours or near the poles.
    if (at->magnitude && std::fabs(*at->magnitude - *star.magnitude) <= kSameMagnitude &&
        angleBetween(here, unitVectorOf({at->ra, at->dec})) <= window * kRadiansPerDegree) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<BrightStarKey> readBrightStarKeys(const std::filesystem::path& file) {
  using catalogue_build::SourceTable;
  const SourceTable table = SourceTable::parse(readTableText(file), file.filename().string());
  const std::size_t hip = table.column("HIP"), hd = table.column("HDNUM");
  const std::size_t ra = table.column("RA"), dec = table.column("DEC"), magnitude = table.column("VISMAG");
  auto number = [&](const catalogue_build::SourceRow& row, std::size_t column) {
    // An empty cell becomes 0, which the number sets leave out; otherwise all stars without a
    // number would match one another.
    return row.cells[column].empty() ? 0 : static_cast<std::int32_t>(table.number(row, column));
  };
  std::vector<BrightStarKey> keys;
  for (const catalogue_build::SourceRow& row : table.rows()) {
    BrightStarKey key;
    key.hip = number(row, hip);
    key.hd = number(row, hd);
    key.ra = table.number(row, ra);
    key.dec = table.number(row, dec);
    const double tenths = table.number(row, magnitude);
    // 45 becomes 4.5. With an unknown magnitude the star stays in the list and can still match by
    // number.
    if (tenths != kUnknownTenths) key.magnitude = tenths / 10.0;
    keys.push_back(key);
  }
  return keys;
}

BrightStarExclusion withoutBrightStars(std::vector<FaintStar> faint, std::vector<BrightStarKey> bright) {
  std::unordered_set<std::int32_t> hips, hds;
  for (const BrightStarKey& b : bright) {
    if (b.hip > 0) hips.insert(b.hip);
    if (b.hd > 0) hds.insert(b.hd);
  }
  std::sort(bright.begin(), bright.end(), [](const BrightStarKey& a, const BrightStarKey& b) { return a.dec < b.dec; });

  BrightStarExclusion result;
  result.kept.reserve(faint.size());
  for (FaintStar& star : faint) {
    if ((star.hip > 0 && hips.contains(star.hip)) || (star.hd > 0 && hds.contains(star.hd))) {
      ++result.byNumber;
    } else if (star.hip == 0 && nearBrightStar(star, bright)) {
      ++result.byPosition;
    } else {
      result.kept.push_back(std::move(star));
    }
  }
  return result;
}

}  // namespace noctavel::resources
