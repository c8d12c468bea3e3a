#include "chart/faint_star_prefetch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

#include "chart/field_view.h"
#include "common/allocator_settings.h"

namespace noctavel {

namespace {

// Steps handed over at a time, and batches kept ready before a piece waits
// for the pass: room for the whole walk of a wide deep view (half a million
// steps, some 25 MB), so that the main scope's walk runs on while the
// finder's is drawn.
constexpr std::size_t kBatchSteps = 4096;
constexpr std::size_t kBatchesAhead = 128;

std::atomic<std::int64_t> handOversInProcess = 0;

// The star at `ra`, `dec` into `step`: its place in the view, and its record
// where it falls inside the field circle.
void placeFaintStar(const SaoStarRecord& star, double ra, double dec, const FieldView& view, PixelPoint circleCentre,
                    FaintStep& step) {
  step.place = projectFieldViewExact(ra, dec, view);
  step.pixel = fieldPixelOf(step.place);
  step.draw = !outsideFieldCircle(step.pixel.x, step.pixel.y, circleCentre.x, circleCentre.y);
  if (step.draw) step.star = star;
}

}  // namespace

int FaintWalkPieces::defaultMostPieces() {
  const int cores = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  return std::clamp(cores / 2, 1, 8);
}

std::int64_t faintWalkHandOversInProcess() { return handOversInProcess.load(std::memory_order_relaxed); }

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
  placeFaintStar(record.star, ra, record.star.declinationDegrees(), view, circleCentre, step);
  return true;
}

bool FaintPolarWalk::take(const SaoStarRecord& star, FaintStep& step) const {
  if (star == SaoStarRecord{}) return false;
  const double dec = star.declinationDegrees();
  if (withinFaintLimits(star.magnitude(), magLimit)) {
    placeFaintStar(star, star.rightAscensionHours(), dec, view, circleCentre, step);
  }
  return !slice.endsAfter(dec);
}

PolarWalkField polarWalkFieldOf(const FieldPanel& panel, const DecSlice& slice) {
  return {panel.view.centreRa, panel.view.centreDec, slice.reach, slice.descending, slice.endDec,
          panel.code == PanelCode::Finder};
}

double skyShare(const RaSlice& slice) {
  const double radians = std::numbers::pi / 180.0;
  const double low = std::clamp(slice.reach.low, -90.0, 90.0), high = std::clamp(slice.reach.high, -90.0, 90.0);
  const double band = std::max(0.0, (std::sin(high * radians) - std::sin(low * radians)) / 2.0);
  return std::clamp((slice.endRa - slice.startRa) / 24.0, 0.0, 1.0) * band;
}

double skyShare(const DecSlice& slice) {
  const double radians = std::numbers::pi / 180.0;
  const double a = std::clamp<double>(slice.startDec, -90.0, 90.0), b = std::clamp<double>(slice.endDec, -90.0, 90.0);
  return std::fabs(std::sin(a * radians) - std::sin(b * radians)) / 2.0;
}

bool worthPrefetching(const StarFiles& files, const RaSlice& slice, std::int64_t fromRecords) {
  const double share = std::min(1.0, (slice.endRa - slice.startRa) / 24.0);
  return static_cast<double>(files.recordsWithin(slice.reach)) * share >= static_cast<double>(fromRecords);
}

bool worthPrefetching(StarFiles& files, const FieldPanel& panel, const DecSlice& slice, std::int64_t fromRecords) {
  return files.polarWalkExtent(slice.startDec, polarWalkFieldOf(panel, slice)).reads >= fromRecords;
}

FaintStarPrefetch::FaintStarPrefetch(const StarFiles& files, const FieldPanel& panel, float magLimit,
                                     const FaintWalkSetup& setup)
    : directory_(setup.directory),
      set_(files.set()),
      magLimit_(magLimit),
      view_(panel.view),
      circleCentre_(panel.circleCentre),
      finderOrientation_(setup.placing.finderOrientation),
      mainOrientation_(setup.placing.mainOrientation),
      placing_(setup.placing) {
  // The placing reads the orientations from the prefetch's own copies: the
  // walk may outlive the strings the set-up's placing names.
  placing_.finderOrientation = finderOrientation_;
  placing_.mainOrientation = mainOrientation_;
}

FaintStarPrefetch::FaintStarPrefetch(StarFiles files, const FieldPanel& panel, RaSlice slice, float magLimit,
                                     const FaintWalkSetup& setup)
    : FaintStarPrefetch(files, panel, magLimit, setup) {
  slice_ = slice;
  start(std::move(files), setup.pieces);
}

FaintStarPrefetch::FaintStarPrefetch(StarFiles files, const FieldPanel& panel, const DecSlice& slice, float magLimit,
                                     const FaintWalkSetup& setup)
    : FaintStarPrefetch(files, panel, magLimit, setup) {
  polar_ = slice;
  polarField_ = polarWalkFieldOf(panel, slice);
  start(std::move(files), setup.pieces);
}

void FaintStarPrefetch::start(StarFiles files, const FaintWalkPieces& cut) {
  tuneAllocatorForReadAhead();
  files.countReadsInBulk();
  try {
    if (polar_) planPolarPieces(files, cut);
    else planPieces(files, cut);
  } catch (const std::exception&) {
    // The walk in one piece, which meets the trouble itself.
    if (pieces_.empty()) pieces_.push_back(std::make_unique<Piece>());
    pieces_.resize(1);
  }
  pieces_.front()->files.emplace(std::move(files));
  piecesStarted_ = pieces_.size();  // less those that cannot start
  pieces_.front()->thread = std::thread([this] { walk(0); });
  for (std::size_t p = 1; p < pieces_.size(); ++p) {
    try {
      pieces_[p]->thread = std::thread([this, p] { walk(p); });
    } catch (const std::system_error&) {
      const std::lock_guard lock(mutex_);
      --piecesStarted_;
      pieces_[p]->positioned = true;  // never started: the walk reads on past it
    }
  }
}

FaintStarPrefetch::~FaintStarPrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
  for (const std::unique_ptr<Piece>& piece : pieces_) {
    if (piece->thread.joinable()) piece->thread.join();
  }
  for (const std::unique_ptr<Piece>& piece : pieces_) {
    if (piece->files) piece->files->reportReads();  // a piece never started
  }
}

void FaintStarPrefetch::planPieces(StarFiles& files, const FaintWalkPieces& cut) {
  pieces_.push_back(std::make_unique<Piece>());  // the walk from its start
  const std::int64_t count = files.starCount();
  if (count <= 0 || cut.stars <= 0) return;
  // The walk reads on after its start record to about the record the index
  // names for its end, after a wrap where the slice passes 24 h.
  const std::int64_t start = files.raWalkStartRecord(slice_.startRa);
  const bool wraps = slice_.endRa > 24.0;
  const std::int64_t end = files.raWalkStartRecord(std::clamp(wraps ? slice_.endRa - 24.0 : slice_.endRa, 0.0, 24.0));
  if (start < 1 || start > count || end < 1 || end > count) return;
  const std::int64_t span = wraps ? count - start + end : end - start;
  if (span <= 0) return;
  const double share = static_cast<double>(files.recordsWithin(slice_.reach)) / static_cast<double>(count);
  const auto stars = static_cast<std::int64_t>(static_cast<double>(span) * share);
  const std::int64_t pieces = std::clamp<std::int64_t>(stars / cut.stars, 1, std::max(1, cut.most));
  for (std::int64_t i = 1; i < pieces; ++i) {
    std::int64_t after = start + span * i / pieces;
    int lap = 0;
    if (after > count) {
      after -= count;
      lap = 1;
    }
    // A piece starts where a stretch of the band walk starts.
    after -= after % StarFiles::kWalkPieceRecords;
    if (lap == 0 && !(after > start && after < count)) continue;
    if (lap == 1 && after < StarFiles::kWalkPieceRecords) continue;
    if (pieces_.size() > 1) {
      const Piece& before = *pieces_.back();
      if (lap == before.lap && after <= before.after) continue;
    }
    Piece& piece = *pieces_.emplace_back(std::make_unique<Piece>());
    piece.lap = lap;
    piece.after = after;
  }
}

void FaintStarPrefetch::planPolarPieces(StarFiles& files, const FaintWalkPieces& cut) {
  pieces_.push_back(std::make_unique<Piece>());  // the walk from its start
  if (cut.stars <= 0) return;
  // Cut at evenly spaced records from the walk's start to its end band; a
  // walk by cell reads only part of them, so its share sets the count.
  const PolarWalkExtent extent = files.polarWalkExtent(polar_->startDec, polarField_);
  const std::int64_t span = extent.end - extent.start;
  if (span <= 0 || extent.reads <= 0) return;
  const std::int64_t pieces = std::clamp<std::int64_t>(extent.reads / cut.stars, 1, std::max(1, cut.most));
  for (std::int64_t i = 1; i < pieces; ++i) {
    const std::int64_t from = extent.start + span * i / pieces;
    if (from <= pieces_.back()->after || from <= extent.start) continue;
    pieces_.emplace_back(std::make_unique<Piece>())->after = from;
  }
}

void FaintStarPrefetch::takeBatch(std::vector<ReadyStep>& steps) {
  // A batch the pass is done with, its memory already touched, else a new one.
  if (!spare_.empty()) {
    steps = std::move(spare_.back());
    spare_.pop_back();
  }
  steps.clear();
  steps.reserve(kBatchSteps);
}

bool FaintStarPrefetch::deliver(Piece& piece, std::vector<ReadyStep>& steps, bool last, std::size_t handedTo) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || piece.dropped || piece.ready.size() < kBatchesAhead; });
  if (stopped_ || piece.dropped) return false;
  piece.drawn += std::ranges::count_if(steps, [](const ReadyStep& step) { return step.draw; });
  if (!steps.empty()) piece.ready.push_back(std::move(steps));
  takeBatch(steps);
  piece.finished = last;
  piece.handedTo = handedTo;
  changed_.notify_all();
  return true;
}

bool FaintStarPrefetch::handOver(Piece& piece, std::size_t later, const std::vector<std::int64_t>& place,
                                 std::vector<ReadyStep>& steps, bool& stop) {
  Piece& next = *pieces_[later];
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || piece.dropped || next.positioned; });
    if (stopped_ || piece.dropped) {
      stop = true;
      return false;
    }
    // Only a piece no walk has passed over, standing where this one stands,
    // reads on as this one would.
    if (!next.usable || next.dropped || next.place != place) {
      next.dropped = true;
      changed_.notify_all();
      return false;
    }
  }
  if (!deliver(piece, steps, true, later)) {
    stop = true;
    return false;
  }
  handOversInProcess.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void FaintStarPrefetch::walk(std::size_t p) {
  walkPiece(p);
  // The piece's files closed and its reads counted here, off the thread
  // that draws.
  Piece& piece = *pieces_[p];
  if (piece.files) {
    piece.files->reportReads();
    piece.files.reset();
  }
  const std::lock_guard lock(mutex_);
  ++piecesEnded_;
}

bool FaintStarPrefetch::walked() const {
  const std::lock_guard lock(mutex_);
  return piecesEnded_ == piecesStarted_;
}

std::int64_t FaintStarPrefetch::starsToDraw() const {
  const std::lock_guard lock(mutex_);
  std::int64_t drawn = 0;
  for (const std::unique_ptr<Piece>& piece : pieces_) drawn += piece->drawn;
  return drawn;
}

void FaintStarPrefetch::positionPiece(std::size_t p) {
  Piece& piece = *pieces_[p];
  piece.files.emplace(openStarFiles(directory_, set_));
  piece.files->countReadsInBulk();
  bool usable = true;
  if (polar_) {
    usable = piece.files->resumePolarWalkAt(polar_->startDec, polarField_, piece.after) > 0;
  } else {
    piece.files->resumeRaWalkAfter(piece.after, slice_.reach);
  }
  std::vector<std::int64_t> place = polar_ ? piece.files->polarWalkPlace() : piece.files->raWalkPlace();
  const std::lock_guard lock(mutex_);
  piece.place = std::move(place);
  piece.usable = usable;
  piece.positioned = true;
  changed_.notify_all();
}

void FaintStarPrefetch::walkPiece(std::size_t p) {
  Piece& piece = *pieces_[p];
  std::vector<ReadyStep> steps;
  {
    const std::lock_guard lock(mutex_);
    takeBatch(steps);
  }
  PolarWalkStep first;
  try {
    if (p > 0) positionPiece(p);
    else if (polar_) first = piece.files->startPolarWalk(polar_->startDec, polarField_);
    else piece.files->startRaWalk(slice_.startRa, slice_.reach);
  } catch (...) {
    if (p > 0) {
      const std::lock_guard lock(mutex_);
      piece.positioned = true;  // of no use: the walk reads on past it
      changed_.notify_all();
      return;
    }
    ReadyStep& failed = steps.emplace_back();
    failed.polls = 0;  // the plain pass fails before its first poll
    failed.failed = true;
    piece.error = std::current_exception();
    deliver(piece, steps, true);
    return;
  }
  if (polar_) walkPolarPiece(p, first, steps);
  else walkRaPiece(p, steps);
}

// The plain pass's loop (faintStarPassStereo) without its drawing.
void FaintStarPrefetch::walkRaPiece(std::size_t p, std::vector<ReadyStep>& steps) {
  Piece& piece = *pieces_[p];
  StarFiles& files = *piece.files;
  try {
    FaintRaWalk faint{slice_, magLimit_, view_, circleCentre_};
    faint.slice.endRa -= 24.0 * piece.lap;
    faint.wraps = piece.lap;
    std::size_t later = p + 1;
    while (true) {
      // At the start of a later piece (its every record not yet read, the
      // next one beyond it), the walk goes on there or passes it over.
      while (later < pieces_.size() && pieces_[later]->lap == faint.wraps) {
        const std::int64_t at = pieces_[later]->after;
        const bool passed = files.lastRecordRead() > at;  // a wrap onto a record beyond it
        if (!passed && !files.nextRaRecordAbove(at)) break;
        bool stop = false;
        if (passed) {
          const std::lock_guard lock(mutex_);
          pieces_[later]->dropped = true;
          changed_.notify_all();
        } else if (handOver(piece, later, files.raWalkPlace(), steps, stop)) {
          return;
        }
        if (stop) return;
        ++later;
      }
      // A record drawn nothing for is one more poll before the next step.
      if (steps.empty() || steps.back().draw) steps.emplace_back().polls = 0;
      ReadyStep& ready = steps.back();
      ++ready.polls;
      FaintStep step;
      if (!faint.take(files.nextRaStar(), step)) break;
      if (step.draw) {
        ready.draw = true;
        ready.star = step.star;
        ready.placed = placeStar(placing_, step.pixel, step.place, step.star.magnitude(), step.star.spectralText());
      }
      if (steps.size() == kBatchSteps && !deliver(piece, steps, false)) return;
    }
  } catch (...) {
    // The step of the failed read: the plain pass polled before it.
    if (steps.empty()) steps.emplace_back();
    steps.back().failed = true;
    piece.error = std::current_exception();
  }
  deliver(piece, steps, true);
}

std::int64_t FaintStarPrefetch::polarStartOf(std::size_t later, bool& stop) {
  Piece& next = *pieces_[later];
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || next.positioned; });
  if (stopped_) {
    stop = true;
    return 0;
  }
  return next.usable && !next.dropped && next.place.size() > 1 ? next.place[1] : 0;
}

// The plain pass's loop (faintStarPassPolar) without its drawing, from the
// step `first` (the first piece's) or the one after the piece's start.
void FaintStarPrefetch::walkPolarPiece(std::size_t p, PolarWalkStep first, std::vector<ReadyStep>& steps) {
  Piece& piece = *pieces_[p];
  StarFiles& files = *piece.files;
  const FaintPolarWalk faint{*polar_, magLimit_, view_, circleCentre_};
  std::size_t later = p + 1;
  std::int64_t laterStart = -1;  // where piece `later` goes on, once known
  PolarWalkStep record = first;
  try {
    if (p > 0) record = files.nextPolarStep();
    while (true) {
      ReadyStep& ready = steps.emplace_back();
      ready.passed = record.passed;
      FaintStep step;
      const bool more = faint.take(record.star, step);
      if (step.draw) {
        ready.draw = true;
        ready.star = step.star;
        ready.placed = placeStar(placing_, step.pixel, step.place, step.star.magnitude(), step.star.spectralText());
      }
      if (!more) break;
      // Past the start of a later piece the walk goes on there (standing
      // where it stands) or passes it over.
      const std::int64_t at = files.lastPolarStepRecord();
      while (later < pieces_.size() && at >= pieces_[later]->after) {
        bool stop = false;
        if (laterStart < 0) laterStart = polarStartOf(later, stop);
        if (stop) return;
        if (laterStart > 0 && at < laterStart) break;
        if (laterStart > 0 && at == laterStart) {
          if (handOver(piece, later, files.polarWalkPlace(), steps, stop)) return;
          if (stop) return;
        } else {
          const std::lock_guard lock(mutex_);
          pieces_[later]->dropped = true;
          changed_.notify_all();
        }
        ++later;
        laterStart = -1;
      }
      if (steps.size() == kBatchSteps && !deliver(piece, steps, false)) return;
      // The plain pass reads the next record before its next poll.
      record = files.nextPolarStep();
    }
  } catch (...) {
    ReadyStep& failed = steps.emplace_back();
    failed.polls = 0;
    failed.failed = true;
    piece.error = std::current_exception();
  }
  deliver(piece, steps, true);
}

std::exception_ptr FaintStarPrefetch::error() const {
  const std::lock_guard lock(mutex_);
  return pieces_[reading_]->error;
}

const std::vector<ReadyStep>& FaintStarPrefetch::next() {
  std::unique_lock lock(mutex_);
  if (current_.capacity() > 0) spare_.push_back(std::move(current_));  // drawn by now
  current_.clear();
  while (true) {
    Piece& piece = *pieces_[reading_];
    changed_.wait(lock, [&] { return !piece.ready.empty() || piece.finished; });
    if (!piece.ready.empty()) {
      current_ = std::move(piece.ready.front());
      piece.ready.pop_front();
      break;
    }
    if (piece.handedTo == 0) break;
    reading_ = piece.handedTo;
  }
  changed_.notify_all();
  return current_;
}

}  // namespace noctavel
