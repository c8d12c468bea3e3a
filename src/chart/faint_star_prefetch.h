#pragma once
// The faint-star walk of a telescope view read and placed ahead on threads
// of their own, while the screen draws what comes before it: a wide deep
// view reads a few hundred thousand records, and finding and projecting
// them costs more than drawing them. The walk is a stereographic view's by
// right ascension through "sao.dat", or a walk by declination through a
// polar file (a polar view's, or a stereographic view's near a pole). The
// steps come in the walk's order, each with the poll points the plain pass
// passes before it (one for each record it reads; a walk by right ascension
// folds the records it does not draw into the next step's count, a polar
// walk has a step for each record, with the records it passed over for the
// busy glyph), so that the pass draws exactly what it draws reading the
// file itself; an error of the walk comes at the step where the plain pass
// meets it. The walk has star files of its own and touches nothing else the
// program holds.
//
// A wide walk is read in pieces, each on a thread of its own. A walk by
// right ascension is cut after records at multiples of
// StarFiles::kWalkPieceRecords along its way (which the right-ascension
// index finds); a polar walk at the first record of its steps at or after
// evenly spaced records of its way (StarFiles::resumePolarWalkAt). Each
// piece reads on from there with the end rule of the whole walk. A piece
// that reaches where the next one started hands the rest of the walk over
// to it when the next one stands exactly as it does there (every band at
// the same record and entry; the same record and next cell record);
// otherwise (a damaged index) it reads on itself. The steps the pass takes
// are the first piece's up to its hand-over, then the next one's, and so
// on: the records of the whole walk in its order, each once.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chart/field_panel.h"
#include "chart/sao_star_record.h"
#include "chart/star_files.h"
#include "chart/star_placement.h"
#include "chart/telescope_walk.h"
#include "common/working_directory.h"

namespace noctavel {

struct FaintStep {
  SaoStarRecord star;
  ExactPixel place;   // unrounded, for a display list
  PixelPoint pixel;
  bool draw = false;  // within the limits and inside the field circle
};

// A step of a walk read ahead, as the pass takes it: nothing to undo when a
// batch of them is reused or dropped.
struct ReadyStep {
  SaoStarRecord star;   // drawn: its record
  PlacedStar placed;    // drawn: its dot and screen point
  std::int64_t passed = 0;  // records the polar walk passed over before it (the busy glyph's)
  std::uint32_t polls = 1;  // the poll points the plain pass passes before this step
  bool draw = false;
  bool failed = false;  // the walk failed here (FaintStarPrefetch::error)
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

// The faint-star walk by declination through a polar file, record by
// record, as the polar pass and the walk read ahead both follow it.
struct FaintPolarWalk {
  DecSlice slice;
  float magLimit = 0.0f;
  FieldView view;
  PixelPoint circleCentre;

  // The record into `step` (its place, and whether it is drawn with its
  // record); false where the walk ends after it. A record read past the end
  // of the file (an empty one) ends it whatever the end test says.
  bool take(const SaoStarRecord& star, FaintStep& step) const;
};

// The field the polar walk of `panel` over `slice` reads about; the finder's
// walk counts the records it passes over, for the busy glyph.
PolarWalkField polarWalkFieldOf(const FieldPanel& panel, const DecSlice& slice);

// Walks reading at least this many records (by the band index's count) are
// read ahead; a smaller one costs less than starting a thread.
inline constexpr std::int64_t kPrefetchedWalkRecords = 30000;
// How a walk read ahead is cut: into pieces of about `stars` of its
// records, at most `most` of them (by default half the machine's cores, for
// the two views' walks run at once).
struct FaintWalkPieces {
  std::int64_t stars = 20000;
  int most = defaultMostPieces();

  static int defaultMostPieces();
};

// Where a walk read ahead is read and how its stars are placed.
struct FaintWalkSetup {
  const WorkingDirectory& directory;  // the pieces after the first open their own star files here
  StarPlacing placing;
  FaintWalkPieces pieces;
};

class FaintStarPrefetch {
public:
  // Starts the walk of `files` (the prefetch's own from now on) over the
  // slice for the view of `panel`, stars from 1.0 to `magLimit`.
  FaintStarPrefetch(StarFiles files, const FieldPanel& panel, RaSlice slice, float magLimit,
                    const FaintWalkSetup& setup);
  // Starts the polar walk of `files` (polar files, the prefetch's own from
  // now on) over the slice for the view of `panel`.
  FaintStarPrefetch(StarFiles files, const FieldPanel& panel, const DecSlice& slice, float magLimit,
                    const FaintWalkSetup& setup);
  // Stops the walk where it is (the pass may end early) and waits for it.
  ~FaintStarPrefetch();
  FaintStarPrefetch(const FaintStarPrefetch&) = delete;
  FaintStarPrefetch& operator=(const FaintStarPrefetch&) = delete;

  // The next steps, in order; empty once the walk has ended. Valid until the
  // next call.
  const std::vector<ReadyStep>& next();
  // The error of the walk, once a step has failed.
  std::exception_ptr error() const;
  // Whether every piece's thread has ended: the walk has been read to its
  // end. A piece with more steps than the batches it keeps ready waits for
  // the pass, and without one never ends.
  bool walked() const;
  // The stars the walk's pieces have found to draw so far (those of pieces
  // the walk passed over too): room a drawing of them will want.
  std::int64_t starsToDraw() const;

private:
  struct Piece {
    int lap = 0;             // the walk's wraps before the piece starts
    std::int64_t after = 0;  // it starts after this record (later pieces; a polar walk's at or after it)
    std::optional<StarFiles> files;
    std::deque<std::vector<ReadyStep>> ready;
    std::exception_ptr error;  // of its failed step, its last
    bool positioned = false;  // `place` is known, or `usable` is false
    bool usable = false;
    std::vector<std::int64_t> place;  // where the walk stands at its start
    bool finished = false;            // its last steps are delivered
    std::size_t handedTo = 0;         // the piece the walk goes on in (0: none)
    std::int64_t drawn = 0;           // steps delivered that draw
    bool dropped = false;             // the walk passed it over
    std::thread thread;
  };

  // What both kinds of walk hold; the constructors above then start it.
  FaintStarPrefetch(const StarFiles& files, const FieldPanel& panel, float magLimit, const FaintWalkSetup& setup);
  // The threads of the pieces started, the first with `files`.
  void start(StarFiles files, const FaintWalkPieces& cut);
  // Where the pieces after the first start: along the walk from its start
  // record to about where it ends, as `cut` says.
  void planPieces(StarFiles& files, const FaintWalkPieces& cut);
  void planPolarPieces(StarFiles& files, const FaintWalkPieces& cut);
  // The thread of piece `p`: its walk, then its files closed.
  void walk(std::size_t p);
  // The plain pass's loop without its drawing, from the start of piece `p`:
  // each turn is one step.
  void walkPiece(std::size_t p);
  void walkRaPiece(std::size_t p, std::vector<ReadyStep>& steps);
  void walkPolarPiece(std::size_t p, PolarWalkStep first, std::vector<ReadyStep>& steps);
  // Where a later piece `p` starts (it is positioned there), for the walk
  // to hand over to.
  void positionPiece(std::size_t p);
  // The record at which the polar walk goes on in piece `later`, once that
  // piece is positioned (0: it is of no use); `stop` once the pass wants no
  // more.
  std::int64_t polarStartOf(std::size_t later, bool& stop);
  // Whether the walk, standing at `place`, goes on in piece `later` (which
  // is then sent `steps` as its predecessor's last); false once the pass
  // wants no more, too.
  bool handOver(Piece& piece, std::size_t later, const std::vector<std::int64_t>& place,
                std::vector<ReadyStep>& steps, bool& stop);
  // An empty batch with room for a batch of steps into `steps` (mutex_
  // held).
  void takeBatch(std::vector<ReadyStep>& steps);
  // Hands the steps gathered so far over and takes an empty batch; false
  // once the pass (or the walk) wants no more of this piece.
  bool deliver(Piece& piece, std::vector<ReadyStep>& steps, bool last, std::size_t handedTo = 0);

  const WorkingDirectory& directory_;
  StarFileSet set_ = StarFileSet::WholeSky;
  RaSlice slice_;
  std::optional<DecSlice> polar_;  // a polar walk's slice
  PolarWalkField polarField_;
  float magLimit_;
  FieldView view_;
  PixelPoint circleCentre_;
  std::string finderOrientation_, mainOrientation_;
  StarPlacing placing_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<Piece>> pieces_;
  std::vector<std::vector<ReadyStep>> spare_;  // batches drawn, for the walk to fill again
  bool stopped_ = false;                       // the pass wants no more
  std::size_t piecesStarted_ = 0, piecesEnded_ = 0;  // threads
  std::size_t reading_ = 0;                    // the piece the pass takes steps from
  std::vector<ReadyStep> current_;
};

// The share of the sky a slice covers (its right ascensions by its
// declinations).
double skyShare(const RaSlice& slice);
// The share of the sky between a slice's start and end declinations: no
// walk by declination reads more of the polar file than that.
double skyShare(const DecSlice& slice);
// Whether a walk over the slice reads at least `fromRecords` records.
bool worthPrefetching(const StarFiles& files, const RaSlice& slice, std::int64_t fromRecords);
// Whether the polar walk of `panel` over the slice does (polar files).
bool worthPrefetching(StarFiles& files, const FieldPanel& panel, const DecSlice& slice, std::int64_t fromRecords);
// Walks read ahead handed over from one piece to the next, in the process
// (for the benchmarks and tests).
std::int64_t faintWalkHandOversInProcess();

}  // namespace noctavel
