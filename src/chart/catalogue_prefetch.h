#pragma once
// The catalogue walks of the wide telescope views — their bright stars and
// deep-sky objects, read through the tables' place indexes by right
// ascension or by declination — read on a thread of their own while the
// panel and the stars before them are drawn.
// The thread reads through a catalogue of its own on the same file (a
// catalogue is never used from two threads at once) and touches nothing
// else. Each walk's records are those the pass would read itself, in its
// order; the pass takes them, or the walk's error, where it would have read
// them.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "catalogue/catalogue_db.h"
#include "chart/field_view.h"
#include "chart/telescope_walk.h"

namespace noctavel {

// A view's catalogue walks by declination: the view and the slice.
struct DecWalk {
  FieldView view;
  DecSlice slice;
};

// What a view's catalogue walks read ahead: a slice by right ascension (a
// stereographic view), a walk by declination (a polar view, or a
// stereographic one near a pole), or nothing (the passes read themselves).
using CatalogueWalk = std::variant<std::monostate, RaSlice, DecWalk>;

class CatalogueWalkPrefetch {
public:
  // Starts reading, with `own` (used by nothing else until this is gone),
  // the walks of both views (finder, main scope): each view's bright stars,
  // then its objects, the finder's first.
  CatalogueWalkPrefetch(CatalogueDb& own, const std::array<CatalogueWalk, 2>& walks);
  // Lets the thread finish the walk it is reading, start no other, and
  // waits for it.
  ~CatalogueWalkPrefetch();
  CatalogueWalkPrefetch(const CatalogueWalkPrefetch&) = delete;
  CatalogueWalkPrefetch& operator=(const CatalogueWalkPrefetch&) = delete;

  // View `view`'s records once read, or none where the pass reads them
  // itself (no walk given, a table without its place index, a catalogue
  // that did not open here); rethrows the error of the walk.
  std::optional<std::vector<StarsRecord>> takeStars(std::size_t view);
  std::optional<std::vector<DeepRecord>> takeObjects(std::size_t view);
  // Whether the thread has read every walk it reads.
  bool walked() const;

private:
  template <typename Record>
  struct Walk {
    bool done = false;
    std::optional<std::vector<Record>> records;
    std::exception_ptr error;
  };

  void read(const std::array<CatalogueWalk, 2>& walks);
  template <typename Record>
  std::optional<std::vector<Record>> take(Walk<Record>& walk);

  CatalogueDb& db_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::array<Walk<StarsRecord>, 2> stars_;
  std::array<Walk<DeepRecord>, 2> objects_;
  bool stopped_ = false;
  bool walked_ = false;
  std::thread thread_;
};

}  // namespace noctavel
