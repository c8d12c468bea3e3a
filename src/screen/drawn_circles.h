#pragma once
// The circles drawn on the screen since it was last cleared, so a printed
// page can draw them round instead of as pixels. A circle counts as still on
// the screen while every pixel of its outline keeps its colour.
//
// The record keeps at most kKept circles. When a circle comes to a full
// record, every circle no longer whole on the screen is forgotten; if that
// frees nothing, the older half goes. To find the broken ones without looking
// at every kept circle each time, the record files each circle under the 8 x 8
// tiles its outline crosses and is told of every change to the screen's
// pixels (changed(), changedLine()): only circles crossing a tile changed
// since the last look can have broken since then.

#include <cstdint>
#include <vector>

#include "screen/framebuffer.h"

namespace noctavel {

struct DrawnCircle {
  int x = 0, y = 0;
  double radius = 0;
  int colour = 0;
};

class DrawnCircles {
public:
  static constexpr size_t kKept = 20000;  // beyond this, circles no longer on the screen are forgotten

  DrawnCircles();

  // The circle was just drawn on the screen (whose pixels changed otherwise
  // only as reported to changed() and changedLine()).
  void add(const Framebuffer& screen, DrawnCircle circle);
  void clear();
  // Pixels of the rectangle (corners inclusive, in any order, clipped to the
  // screen) may have changed.
  void changed(int x1, int y1, int x2, int y2);
  // The pixels of the line Framebuffer::drawLine draws may have changed.
  void changedLine(int x1, int y1, int x2, int y2);

  // The circles whose outline is whole on the screen as it stands.
  std::vector<DrawnCircle> visible(const Framebuffer& screen) const;
  // The circles the record holds, the oldest first, and how many.
  std::vector<DrawnCircle> kept() const;
  size_t size() const { return live_; }

private:
  static constexpr int kTile = 8;
  static constexpr int kTilesAcross = Framebuffer::kWidth / kTile;
  static constexpr int kTilesDown = Framebuffer::kHeight / kTile;

  struct Entry {
    DrawnCircle circle;
    bool kept = true;
    std::uint32_t lookedAt = 0;  // the look that last found it whole
  };

  // True while some kept circle was found whole at the last look: changes
  // matter only then.
  bool watching() const { return live_ > entries_.size() - unlooked_; }
  // The tile holding the whole outline of the circle, or -1 when it
  // crosses more than one or leaves the screen.
  static int singleTile(const DrawnCircle& circle);
  // The tiles the circle's outline crosses on the screen; a tile may come
  // more than once.
  template <typename Visit>
  static void forEachOutlineTile(const DrawnCircle& circle, Visit visit);
  void markTile(int tile);
  void forget(size_t index);
  void forgetBroken(const Framebuffer& screen);
  void fileUnderTiles(size_t index);
  void compact();

  std::vector<Entry> entries_;  // in drawing order; forgotten ones stay until compact()
  size_t first_ = 0;            // no kept entry before this one
  size_t unlooked_ = 0;         // entries from here on came after the last look
  size_t live_ = 0;             // kept entries
  std::uint32_t look_ = 0;

  std::vector<std::vector<std::uint32_t>> tileEntries_;  // entries whose outline crosses the tile
  std::vector<std::uint32_t> tileFiledFor_;              // the entry last filed there, plus one
  std::vector<std::uint8_t> tileChanged_;
  std::vector<std::uint32_t> changedTiles_;
};

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle);

}  // namespace noctavel
