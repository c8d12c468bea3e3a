#include "screen/framebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace noctavel {

Framebuffer::Framebuffer() : pixels_(static_cast<size_t>(kWidth) * kHeight, 0) {}

void Framebuffer::plot(int x, int y, int colour) {
  if (inside(x, y)) pixels_[static_cast<size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

void Framebuffer::setPixel(int x, int y, int colour) {
  plot(x, y, colour);
  ++generation_;
}

int Framebuffer::pixel(int x, int y) const {
  return inside(x, y) ? pixels_[static_cast<size_t>(y) * kWidth + x] : 0;
}

void Framebuffer::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham; endpoints far outside the screen are walked but never written.
  long dx = std::labs(static_cast<long>(x2) - x1), dy = -std::labs(static_cast<long>(y2) - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  long x = x1, y = y1;
  while (true) {
    plot(static_cast<int>(x), static_cast<int>(y), colour);
    if (x == x2 && y == y2) break;
    long e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
  ++generation_;
}

void Framebuffer::drawBox(int x1, int y1, int x2, int y2, int colour) {
  drawLine(x1, y1, x2, y1, colour);
  drawLine(x1, y2, x2, y2, colour);
  drawLine(x1, y1, x1, y2, colour);
  drawLine(x2, y1, x2, y2, colour);
}

void Framebuffer::fillBox(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kWidth - 1);
  y2 = std::min(y2, kHeight - 1);
  for (int y = y1; y <= y2; ++y) {
    std::fill_n(pixels_.begin() + static_cast<long>(y) * kWidth + x1, std::max(0, x2 - x1 + 1),
                static_cast<std::uint8_t>(colour & 15));
  }
  ++generation_;
}

void Framebuffer::clear(int colour) { fillBox(0, 0, kWidth - 1, kHeight - 1, colour); }

void Framebuffer::drawCircle(int cx, int cy, double radius, int colour) {
  // Midpoint circle on the radius rounded to whole pixels; radius 0 is one pixel.
  const long r = std::lround(std::fabs(radius));
  if (r > 4 * kWidth) return;  // nothing of such a circle can be on the screen
  long x = r, y = 0, err = 1 - r;
  while (x >= y) {
    const long pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : pts) plot(static_cast<int>(cx + p[0]), static_cast<int>(cy + p[1]), colour);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  ++generation_;
}

void Framebuffer::floodFill(int x, int y, int fill, int border) {
  border &= 15;
  if (!inside(x, y) || pixel(x, y) == border) return;
  // Scanline fill over the pixels that are not the border colour; the visited
  // map makes it end whatever the colours inside the region are.
  std::vector<bool> visited(pixels_.size(), false);
  std::vector<std::pair<int, int>> stack{{x, y}};
  auto fillable = [&](int px, int py) {
    return inside(px, py) && !visited[static_cast<size_t>(py) * kWidth + px] && pixel(px, py) != border;
  };
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!fillable(sx, sy)) continue;
    int left = sx, right = sx;
    while (fillable(left - 1, sy)) --left;
    while (fillable(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      visited[static_cast<size_t>(sy) * kWidth + px] = true;
      plot(px, sy, fill);
    }
    for (int ny : {sy - 1, sy + 1}) {
      for (int px = left; px <= right; ++px) {
        if (fillable(px, ny) && !fillable(px - 1, ny)) stack.emplace_back(px, ny);
        else if (px == left && fillable(px, ny)) stack.emplace_back(px, ny);
      }
    }
  }
  ++generation_;
}

ImageBlock Framebuffer::getImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  ImageBlock block;
  block.width = x2 - x1 + 1;
  block.height = y2 - y1 + 1;
  block.pixels.resize(static_cast<size_t>(block.width) * block.height);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      block.pixels[static_cast<size_t>(y) * block.width + x] = static_cast<std::uint8_t>(pixel(x1 + x, y1 + y));
    }
  }
  return block;
}

void Framebuffer::putImage(int x0, int y0, const ImageBlock& block, PutMode mode) {
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      const int px = x0 + x, py = y0 + y;
      if (!inside(px, py)) continue;
      const int value = block.at(x, y);
      plot(px, py, mode == PutMode::Overlay ? (pixel(px, py) | value) : value);
    }
  }
  ++generation_;
}

}  // namespace noctavel
