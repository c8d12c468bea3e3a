#include "screen/drawn_circles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace noctavel {

namespace {
bool onScreen(int x, int y) { return x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight; }
}  // namespace

bool stillDrawn(const Framebuffer& screen, const DrawnCircle& circle) {
  bool whole = true, anyOnScreen = false;
  forEachCirclePixel(circle.x, circle.y, circle.radius, [&](int x, int y) {
    if (!onScreen(x, y)) return;
    anyOnScreen = true;
    whole = whole && screen.pixel(x, y) == circle.colour;
  });
  return whole && anyOnScreen;
}

DrawnCircles::DrawnCircles()
    : tileEntries_(kTilesAcross * kTilesDown), tileFiledFor_(kTilesAcross * kTilesDown, 0),
      tileChanged_(kTilesAcross * kTilesDown, 0) {}

void DrawnCircles::clear() {
  if (entries_.empty() && changedTiles_.empty()) return;
  entries_.clear();
  first_ = unlooked_ = live_ = 0;
  for (auto& filed : tileEntries_) filed.clear();
  std::fill(tileFiledFor_.begin(), tileFiledFor_.end(), 0);
  for (std::uint32_t tile : changedTiles_) tileChanged_[tile] = 0;
  changedTiles_.clear();
}

int DrawnCircles::singleTile(const DrawnCircle& circle) {
  // forEachCirclePixel keeps to the square of the rounded radius about the centre.
  const long r = std::lround(std::fabs(circle.radius));
  const long x1 = circle.x - r, x2 = circle.x + r, y1 = circle.y - r, y2 = circle.y + r;
  if (x1 < 0 || y1 < 0 || x2 >= Framebuffer::kWidth || y2 >= Framebuffer::kHeight) return -1;
  if (x1 / kTile != x2 / kTile || y1 / kTile != y2 / kTile) return -1;
  return static_cast<int>(y1 / kTile * kTilesAcross + x1 / kTile);
}

template <typename Visit>
void DrawnCircles::forEachOutlineTile(const DrawnCircle& circle, Visit visit) {
  if (const int tile = singleTile(circle); tile >= 0) {
    visit(tile);
    return;
  }
  forEachCirclePixel(circle.x, circle.y, circle.radius, [&](int x, int y) {
    if (onScreen(x, y)) visit(y / kTile * kTilesAcross + x / kTile);
  });
}

void DrawnCircles::markTile(int tile) {
  if (tileChanged_[tile]) return;
  tileChanged_[tile] = 1;
  changedTiles_.push_back(static_cast<std::uint32_t>(tile));
}

void DrawnCircles::changed(int x1, int y1, int x2, int y2) {
  if (!watching()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, Framebuffer::kWidth - 1);
  y2 = std::min(y2, Framebuffer::kHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  for (int ty = y1 / kTile; ty <= y2 / kTile; ++ty) {
    for (int tx = x1 / kTile; tx <= x2 / kTile; ++tx) markTile(ty * kTilesAcross + tx);
  }
}

void DrawnCircles::changedLine(int x1, int y1, int x2, int y2) {
  if (!watching()) return;
  int lastTile = -1;
  forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) {
    if (!onScreen(x, y)) return;
    const int tile = y / kTile * kTilesAcross + x / kTile;
    if (tile != lastTile) markTile(tile);
    lastTile = tile;
  });
}

void DrawnCircles::forget(size_t index) {
  entries_[index].kept = false;
  --live_;
}

void DrawnCircles::fileUnderTiles(size_t index) {
  const auto stamp = static_cast<std::uint32_t>(index + 1);
  forEachOutlineTile(entries_[index].circle, [&](int tile) {
    if (tileFiledFor_[tile] == stamp) return;
    tileFiledFor_[tile] = stamp;
    tileEntries_[tile].push_back(static_cast<std::uint32_t>(index));
  });
}

// Forgets every kept circle not whole on the screen. The ones found whole at
// the last look can only have broken through a changed tile they cross; the
// ones drawn since are looked at whole.
void DrawnCircles::forgetBroken(const Framebuffer& screen) {
  ++look_;
  for (std::uint32_t tile : changedTiles_) {
    tileChanged_[tile] = 0;
    std::vector<std::uint32_t>& filed = tileEntries_[tile];
    size_t out = 0;
    for (std::uint32_t index : filed) {
      Entry& entry = entries_[index];
      if (!entry.kept) continue;  // dropped from the tile's list as it is passed
      if (index < unlooked_ && entry.lookedAt != look_) {
        entry.lookedAt = look_;
        if (!stillDrawn(screen, entry.circle)) {
          forget(index);
          continue;
        }
      }
      filed[out++] = index;
    }
    filed.resize(out);
  }
  changedTiles_.clear();
  for (size_t i = unlooked_; i < entries_.size(); ++i) {
    if (!stillDrawn(screen, entries_[i].circle)) forget(i);
  }
  unlooked_ = entries_.size();
}

// Drops the forgotten entries and files the kept ones again; done after a
// look, so every kept entry has been looked at.
void DrawnCircles::compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.kept; });
  first_ = 0;
  unlooked_ = entries_.size();
  for (auto& filed : tileEntries_) filed.clear();
  std::fill(tileFiledFor_.begin(), tileFiledFor_.end(), 0);
  for (size_t i = 0; i < entries_.size(); ++i) fileUnderTiles(i);
}

void DrawnCircles::add(const Framebuffer& screen, DrawnCircle circle) {
  if (watching()) forEachOutlineTile(circle, [&](int tile) { markTile(tile); });
  if (live_ >= kKept) {
    forgetBroken(screen);
    if (live_ >= kKept) {
      size_t older = kKept / 2;
      for (size_t i = first_; older > 0; ++i) {
        if (!entries_[i].kept) continue;
        forget(i);
        --older;
      }
    }
    while (first_ < entries_.size() && !entries_[first_].kept) ++first_;
    // Every add leaves at most kKept kept, so at this size most entries are forgotten.
    if (entries_.size() >= 3 * kKept) compact();
  }
  entries_.push_back({circle});
  ++live_;
  fileUnderTiles(entries_.size() - 1);
}

std::vector<DrawnCircle> DrawnCircles::visible(const Framebuffer& screen) const {
  std::vector<DrawnCircle> out;
  for (size_t i = first_; i < entries_.size(); ++i) {
    if (entries_[i].kept && stillDrawn(screen, entries_[i].circle)) out.push_back(entries_[i].circle);
  }
  return out;
}

std::vector<DrawnCircle> DrawnCircles::kept() const {
  std::vector<DrawnCircle> out;
  for (size_t i = first_; i < entries_.size(); ++i) {
    if (entries_[i].kept) out.push_back(entries_[i].circle);
  }
  return out;
}

}  // namespace noctavel
