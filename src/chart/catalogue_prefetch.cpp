#include "chart/catalogue_prefetch.h"

#include <utility>

#include "chart/catalogue_regions.h"
#include "common/allocator_settings.h"

namespace noctavel {

CatalogueWalkPrefetch::CatalogueWalkPrefetch(CatalogueDb& own, const std::array<CatalogueWalk, 2>& walks) : db_(own) {
  tuneAllocatorForReadAhead();
  // A view with no walk given reads its own at once, rather than after the
  // other view's walks.
  for (std::size_t i = 0; i < walks.size(); ++i) {
    if (std::holds_alternative<std::monostate>(walks[i])) stars_[i].done = objects_[i].done = true;
  }
  thread_ = std::thread([this, walks] { read(walks); });
}

CatalogueWalkPrefetch::~CatalogueWalkPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  thread_.join();
}

namespace {

// The Stars and Deep cursors a kind of walk reads, in the walk's order, and
// whether each table has its place index.
struct WalkCursors : WalkTables {
  bool starsPlaced = false, deepPlaced = false;
};

WalkCursors openWalkCursors(CatalogueDb& db, bool byDeclination) {
  WalkCursors cursors{openWalkTables(db, byDeclination)};
  cursors.starsPlaced = db.hasPlaceIndex(cursors.stars);
  cursors.deepPlaced = db.hasPlaceIndex(cursors.deep);
  return cursors;
}

}  // namespace

void CatalogueWalkPrefetch::read(const std::array<CatalogueWalk, 2>& walks) {
  // Every walk not read here is left to its pass.
  auto finishAll = [&] {
    const std::lock_guard lock(mutex_);
    for (auto& walk : stars_) walk.done = true;
    for (auto& walk : objects_) walk.done = true;
    walked_ = true;
    ready_.notify_all();
  };
  std::optional<WalkCursors> byRa, byDec;
  try {
    for (const CatalogueWalk& walk : walks) {
      if (std::holds_alternative<RaSlice>(walk) && !byRa) byRa = openWalkCursors(db_, false);
      if (std::holds_alternative<DecWalk>(walk) && !byDec) byDec = openWalkCursors(db_, true);
    }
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
  for (std::size_t i = 0; i < walks.size(); ++i) {
    if (const auto* slice = std::get_if<RaSlice>(&walks[i])) {
      const WalkCursors& c = *byRa;
      if (!readWalk(stars_[i], c.starsPlaced, [&] { return starsOfRaWalk(db_, c.stars, *slice); })) break;
      if (!readWalk(objects_[i], c.deepPlaced, [&] { return objectsOfRaWalk(db_, c.deep, *slice); })) break;
    } else if (const auto* dec = std::get_if<DecWalk>(&walks[i])) {
      const WalkCursors& c = *byDec;
      if (!readWalk(stars_[i], c.starsPlaced, [&] { return starsOfDecWalk(db_, c.stars, dec->view, dec->slice); })) {
        break;
      }
      if (!readWalk(objects_[i], c.deepPlaced, [&] { return objectsOfDecWalk(db_, c.deep, dec->view, dec->slice); })) {
        break;
      }
    }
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

bool CatalogueWalkPrefetch::walked() const {
  const std::lock_guard lock(mutex_);
  return walked_;
}

std::optional<std::vector<StarsRecord>> CatalogueWalkPrefetch::takeStars(std::size_t view) {
  return take(stars_.at(view));
}

std::optional<std::vector<DeepRecord>> CatalogueWalkPrefetch::takeObjects(std::size_t view) {
  return take(objects_.at(view));
}

}  // namespace noctavel
