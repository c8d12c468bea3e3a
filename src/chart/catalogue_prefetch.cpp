#include "chart/catalogue_prefetch.h"

#include <utility>

#include "chart/catalogue_regions.h"

namespace noctavel {

CatalogueWalkPrefetch::CatalogueWalkPrefetch(CatalogueDb& own, const std::array<std::optional<RaSlice>, 2>& slices)
    : db_(own) {
  thread_ = std::thread([this, slices] { read(slices); });
}

CatalogueWalkPrefetch::~CatalogueWalkPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  thread_.join();
}

void CatalogueWalkPrefetch::read(std::array<std::optional<RaSlice>, 2> slices) {
  // Every walk not read here is left to its pass.
  auto finishAll = [&] {
    const std::lock_guard lock(mutex_);
    for (auto& walk : stars_) walk.done = true;
    for (auto& walk : objects_) walk.done = true;
    ready_.notify_all();
  };
  TableCursor stars, deep;
  bool starsPlaced = false, deepPlaced = false;
  try {
    stars = db_.openTable("stardata.dbf", "Stars");
    db_.setIndex(stars, "RightAsc");
    deep = db_.openTable("stardata.dbf", "Deep");
    db_.setIndex(deep, "DeepRADec");
    starsPlaced = db_.hasPlaceIndex(stars);
    deepPlaced = db_.hasPlaceIndex(deep);
  } catch (const std::exception&) {
    db_.closeAllTables();
    finishAll();
    return;
  }
  // One walk's records (or its error) handed over; false once no more are wanted.
  auto readWalk = [&](auto& walk, bool placed, auto records) {
    using Records = decltype(records());
    std::optional<Records> found;
    std::exception_ptr error;
    if (placed) {
      try {
        found = records();
      } catch (...) {
        error = std::current_exception();
      }
    }
    const std::lock_guard lock(mutex_);
    walk.records = std::move(found);
    walk.error = error;
    walk.done = true;
    ready_.notify_all();
    return !stopped_;
  };
  for (std::size_t i = 0; i < slices.size(); ++i) {
    if (!slices[i]) continue;
    const RaSlice& slice = *slices[i];
    if (!readWalk(stars_[i], starsPlaced, [&] { return starsOfRaWalk(db_, stars, slice); })) break;
    if (!readWalk(objects_[i], deepPlaced, [&] { return objectsOfRaWalk(db_, deep, slice); })) break;
  }
  db_.closeAllTables();
  finishAll();
}

template <typename Record>
std::optional<std::vector<Record>> CatalogueWalkPrefetch::take(Walk<Record>& walk) {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [&] { return walk.done; });
  if (walk.error) std::rethrow_exception(std::exchange(walk.error, nullptr));
  return std::exchange(walk.records, std::nullopt);
}

std::optional<std::vector<StarsRecord>> CatalogueWalkPrefetch::takeStars(std::size_t view) { return take(stars_.at(view)); }

std::optional<std::vector<DeepRecord>> CatalogueWalkPrefetch::takeObjects(std::size_t view) {
  return take(objects_.at(view));
}

}  // namespace noctavel
