#pragma once
// The faint-star walk of a stereographic telescope view read and placed
// ahead on a thread of its own, while the screen draws what comes before
// it: a wide deep view reads a few hundred thousand records, and finding
// and projecting them costs more than drawing them. The steps come in the
// walk's order, one for each record the plain pass polls at, so that the
// pass draws exactly what it draws reading the file itself; an error of the
// walk comes at the step where the plain pass meets it. The walk has star
// files of its own and touches nothing else the program holds.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "chart/field_panel.h"
#include "chart/sao_star_record.h"
#include "chart/star_files.h"
#include "chart/telescope_walk.h"

namespace noctavel {

struct FaintStep {
  SaoStarRecord star;
  ExactPixel place;          // unrounded, for a display list
  PixelPoint pixel;
  bool draw = false;         // within the limits and inside the field circle
  bool polls = true;         // the plain pass polls before this step
  std::exception_ptr error;  // the walk failed here
};

// Stars brighter than this come from the catalogue, not the star files; it
// also keeps the empty records read past a file's end off the screen.
inline constexpr float kFaintestBrightMagnitude = 1.0f;

inline bool withinFaintLimits(float magnitude, float magLimit) {
  return !(magnitude > magLimit || magnitude < kFaintestBrightMagnitude);
}

// The faint-star walk of a stereographic view by right ascension, record by
// record, as the pass and the walk read ahead both follow it.
struct FaintRaWalk {
  RaSlice slice;
  float magLimit = 0.0f;
  FieldView view;
  PixelPoint circleCentre;
  int wraps = 0;

  // The walk's next record into `step` (its place, and whether it is drawn
  // with its record); false where the walk ends at it.
  bool take(const RaWalkStep& record, FaintStep& step);
};

// Walks reading at least this many records (by the band index's count) are
// read ahead; a smaller one costs less than starting a thread.
inline constexpr std::int64_t kPrefetchedWalkRecords = 30000;

class FaintStarPrefetch {
public:
  // Starts the walk of `files` (the prefetch's own from now on) over the
  // slice for the view of `panel`, stars from 1.0 to `magLimit`.
  FaintStarPrefetch(StarFiles files, const FieldPanel& panel, RaSlice slice, float magLimit);
  // Stops the walk where it is (the pass may end early) and waits for it.
  ~FaintStarPrefetch();
  FaintStarPrefetch(const FaintStarPrefetch&) = delete;
  FaintStarPrefetch& operator=(const FaintStarPrefetch&) = delete;

  // The next steps, in order; empty once the walk has ended. Valid until the
  // next call.
  const std::vector<FaintStep>& next();

private:
  // The plain pass's loop without its drawing: each turn is one step.
  void walk(RaSlice slice, float magLimit);
  // Hands the steps gathered so far over and takes an empty batch; false
  // once the pass wants no more.
  bool deliver(std::vector<FaintStep>& steps, bool last);

  StarFiles files_;
  FieldView view_;
  PixelPoint circleCentre_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<FaintStep>> ready_;
  std::vector<std::vector<FaintStep>> spare_;  // batches drawn, for the walk to fill again
  bool finished_ = false;  // the walk delivered its last steps
  bool stopped_ = false;   // the pass wants no more
  std::vector<FaintStep> current_;
  std::thread thread_;
};

// The share of the sky a slice covers (its right ascensions by its
// declinations).
double skyShare(const RaSlice& slice);
// Whether a walk over the slice reads at least `fromRecords` records.
bool worthPrefetching(const StarFiles& files, const RaSlice& slice, std::int64_t fromRecords);

}  // namespace noctavel
