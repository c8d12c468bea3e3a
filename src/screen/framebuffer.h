#pragma once
// The 640 x 480 picture of palette indices and the drawing primitives on it.
// Every primitive clips to the screen; nothing is ever written outside it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "screen/image_block.h"

namespace noctavel {

enum class PutMode { Overlay, Replace };

// The pixels of a circle outline: the midpoint circle on the radius rounded
// to whole pixels (radius 0 is one pixel), unclipped; a pixel may come twice.
template <typename Visit>
void forEachCirclePixel(int cx, int cy, double radius, Visit visit) {
  const long r = std::lround(std::fabs(radius));
  if (r > 4 * 640) return;  // nothing of such a circle can be on the screen
  long x = r, y = 0, err = 1 - r;
  while (x >= y) {
    const long pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : pts) visit(static_cast<int>(cx + p[0]), static_cast<int>(cy + p[1]));
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

// The pixels of the line from (x1, y1) to (x2, y2), both ends included:
// Bresenham's walk, unclipped.
template <typename Visit>
void forEachLinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  long dx = std::labs(static_cast<long>(x2) - x1), dy = -std::labs(static_cast<long>(y2) - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  long x = x1, y = y1;
  while (true) {
    visit(static_cast<int>(x), static_cast<int>(y));
    if (x == x2 && y == y2) break;
    long e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

class Framebuffer {
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Framebuffer();

  void setPixel(int x, int y, int colour);
  int pixel(int x, int y) const {  // 0 outside the screen
    return inside(x, y) ? pixels_[static_cast<size_t>(y) * kWidth + x] : 0;
  }

  void drawLine(int x1, int y1, int x2, int y2, int colour);
  void drawBox(int x1, int y1, int x2, int y2, int colour);   // outline, corners inclusive
  void fillBox(int x1, int y1, int x2, int y2, int colour);   // filled, corners inclusive
  void drawCircle(int x, int y, double radius, int colour);
  // Fills the 4-connected region containing (x, y) up to pixels of the border
  // colour; nothing happens when (x, y) itself has the border colour.
  void floodFill(int x, int y, int fill, int border);
  // Fills every pixel of the circle of drawCircle and all between its
  // outline pixels on each row, whatever the screen holds there: the pixels
  // a flood fill from the centre reaches when nothing lies inside the
  // outline, and the outline itself.
  void fillDisc(int x, int y, double radius, int colour);
  void clear(int colour);
  // An 8-pixel-wide glyph of `height` rows (top bit leftmost) at (x, y):
  // its bits in the foreground colour, the rest in the background's.
  void drawGlyph(int x, int y, const unsigned char* rows, int height, int foreground, int background);

  ImageBlock getImage(int x1, int y1, int x2, int y2) const;  // inclusive rectangle
  void putImage(int x, int y, const ImageBlock& block, PutMode mode);

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Increases with every change; the window shows a new frame when it moves.
  std::uint64_t generation() const { return generation_; }

private:
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
  void plot(int x, int y, int colour);

  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> visited_;  // flood fill's work map, kept between fills
  std::uint64_t generation_ = 0;
};

}  // namespace noctavel
