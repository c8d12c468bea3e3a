#include "chart/faint_star_prefetch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "chart/field_view.h"

namespace noctavel {

namespace {

// Steps handed over at a time, and batches kept ready before the walk
// waits for the pass: room for the whole walk of a wide deep view (half a
// million steps, some 20 MB), so that the main scope's walk runs on while
// the finder's is drawn.
constexpr std::size_t kBatchSteps = 4096;
constexpr std::size_t kBatchesAhead = 128;

}  // namespace

bool FaintRaWalk::take(const RaWalkStep& record, FaintStep& step) {
  if (record.wrapped) {
    slice.endRa -= 24.0;
    // A second wrap has read every record once: with no star the limits let
    // through (an empty file, a limit below 1.0) the end test never comes.
    if (++wraps > 1) return false;
  }
  if (!withinFaintLimits(record.star.magnitude(), magLimit)) return true;  // no end test for these
  const double ra = record.star.rightAscensionHours();
  if (!(slice.endRa > ra)) return false;
  step.place = projectFieldViewExact(ra, record.star.declinationDegrees(), view);
  step.pixel = fieldPixelOf(step.place);
  step.draw = !outsideFieldCircle(step.pixel.x, step.pixel.y, circleCentre.x, circleCentre.y);
  if (step.draw) step.star = record.star;
  return true;
}

double skyShare(const RaSlice& slice) {
  const double radians = std::numbers::pi / 180.0;
  const double low = std::clamp(slice.reach.low, -90.0, 90.0), high = std::clamp(slice.reach.high, -90.0, 90.0);
  const double band = std::max(0.0, (std::sin(high * radians) - std::sin(low * radians)) / 2.0);
  return std::clamp((slice.endRa - slice.startRa) / 24.0, 0.0, 1.0) * band;
}

bool worthPrefetching(const StarFiles& files, const RaSlice& slice, std::int64_t fromRecords) {
  const double share = std::min(1.0, (slice.endRa - slice.startRa) / 24.0);
  return static_cast<double>(files.recordsWithin(slice.reach)) * share >= static_cast<double>(fromRecords);
}

FaintStarPrefetch::FaintStarPrefetch(StarFiles files, const FieldPanel& panel, RaSlice slice, float magLimit)
    : files_(std::move(files)), view_(panel.view), circleCentre_(panel.circleCentre) {
  files_.countReadsInBulk();
  thread_ = std::thread([this, slice, magLimit] { walk(slice, magLimit); });
}

FaintStarPrefetch::~FaintStarPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
  thread_.join();
  files_.reportReads();
}

bool FaintStarPrefetch::deliver(std::vector<FaintStep>& steps, bool last) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || ready_.size() < kBatchesAhead; });
  if (stopped_) return false;
  if (!steps.empty()) ready_.push_back(std::move(steps));
  // A batch the pass is done with, its memory already touched, else a new one.
  if (!spare_.empty()) {
    steps = std::move(spare_.back());
    spare_.pop_back();
  }
  steps.clear();
  steps.reserve(kBatchSteps);
  finished_ = last;
  changed_.notify_all();
  return true;
}

// The plain pass's loop (faintStarPassStereo) without its drawing.
void FaintStarPrefetch::walk(RaSlice slice, float magLimit) {
  std::vector<FaintStep> steps;
  steps.reserve(kBatchSteps);
  try {
    files_.startRaWalk(slice.startRa, slice.reach);
  } catch (...) {
    FaintStep& failed = steps.emplace_back();
    failed.polls = false;  // the plain pass fails before its first poll
    failed.error = std::current_exception();
    deliver(steps, true);
    return;
  }
  try {
    FaintRaWalk faint{slice, magLimit, view_, circleCentre_};
    while (true) {
      FaintStep& step = steps.emplace_back();
      if (!faint.take(files_.nextRaStar(), step)) break;
      if (steps.size() == kBatchSteps && !deliver(steps, false)) return;
    }
  } catch (...) {
    // The step of the failed read: the plain pass polled before it.
    if (steps.empty()) steps.emplace_back();
    steps.back().error = std::current_exception();
  }
  deliver(steps, true);
}

const std::vector<FaintStep>& FaintStarPrefetch::next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
  if (current_.capacity() > 0) spare_.push_back(std::move(current_));  // drawn by now
  current_.clear();
  if (!ready_.empty()) {
    current_ = std::move(ready_.front());
    ready_.pop_front();
  }
  changed_.notify_all();
  return current_;
}

}  // namespace noctavel
