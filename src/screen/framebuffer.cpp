#include "screen/framebuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace noctavel {

Framebuffer::Framebuffer() : pixels_(static_cast<size_t>(kWidth) * kHeight, 0) {}

void Framebuffer::plot(int x, int y, int colour) {
  // Only the low four bits are kept, so colour 17 is stored as 1 and every stored index stays
  // within 0-15.
  if (inside(x, y)) pixels_[static_cast<size_t>(y) * kWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

void Framebuffer::setPixel(int x, int y, int colour) {
  plot(x, y, colour);
  ++generation_;
}

void Framebuffer::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Endpoints far outside the screen are walked but never written.
  forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { plot(x, y, colour); });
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
  // After clipping, a box wholly off the screen has an end below its start, so no pixel is filled.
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

namespace {

// The outline's leftmost and rightmost pixel on each of its rows, for a
// circle of whole radius r about (0, 0), the top row first.
std::vector<std::pair<long, long>> discSpans(long r) {
  std::vector<std::pair<long, long>> spans(static_cast<size_t>(2 * r + 1), {1L << 40, -(1L << 40)});
  forEachCirclePixel(0, 0, static_cast<double>(r), [&](int x, int y) {
    auto& span = spans[static_cast<size_t>(y + r)];
    span = {std::min<long>(span.first, x), std::max<long>(span.second, x)};
  });
  return spans;
}

// The spans of the radii star dots and symbols use, worked out once.
constexpr long kKeptSpanRadius = 32;
const std::vector<std::pair<long, long>>& keptDiscSpans(long r) {
  static const auto table = [] {
    std::vector<std::vector<std::pair<long, long>>> spans;
    for (long k = 0; k <= kKeptSpanRadius; ++k) spans.push_back(discSpans(k));
    return spans;
  }();
  return table[static_cast<size_t>(r)];
}

}  // namespace

void Framebuffer::fillDisc(int cx, int cy, double radius, int colour) {
  const long r = std::lround(std::fabs(radius));
  if (r > 4 * kWidth) return;
  if (r <= kKeptSpanRadius && cx - r >= 0 && cx + r < kWidth && cy - r >= 0 && cy + r < kHeight) {
    // A dot wholly on the screen (a wide deep view draws some hundred
    // thousand): its few short rows written straight, without clipping.
    const std::vector<std::pair<long, long>>& spans = keptDiscSpans(r);
    const auto ink = static_cast<std::uint8_t>(colour & 15);
    std::uint8_t* line = pixels_.data() + static_cast<std::size_t>(cy - r) * kWidth + cx;
    for (const std::pair<long, long>& span : spans) {
      const long left = span.first, right = span.second;  // read once: the pixels written may alias them
      for (long x = left; x <= right; ++x) line[x] = ink;
      line += kWidth;
    }
    ++generation_;
    return;
  }
  std::vector<std::pair<long, long>> wide;
  if (r > kKeptSpanRadius) wide = discSpans(r);
  const std::vector<std::pair<long, long>>& spans = r > kKeptSpanRadius ? wide : keptDiscSpans(r);
  const auto ink = static_cast<std::uint8_t>(colour & 15);
  for (long row = 0; row <= 2 * r; ++row) {
    const long y = cy - r + row;
    if (y < 0 || y >= kHeight) continue;
    const auto [left, right] = spans[static_cast<size_t>(row)];
    const long from = std::max(left + cx, 0L), to = std::min(right + cx, static_cast<long>(kWidth - 1));
    if (from > to) continue;
    std::fill(pixels_.begin() + y * kWidth + from, pixels_.begin() + y * kWidth + to + 1, ink);
  }
  ++generation_;
}

void Framebuffer::clear(int colour) { fillBox(0, 0, kWidth - 1, kHeight - 1, colour); }

void Framebuffer::drawGlyph(int x0, int y0, const unsigned char* rows, int height, int foreground, int background) {
  const auto ink = static_cast<std::uint8_t>(foreground & 15), paper = static_cast<std::uint8_t>(background & 15);
  if (std::endian::native == std::endian::little && x0 >= 0 && x0 + 8 <= kWidth && y0 >= 0 && y0 + height <= kHeight) {
    // Each row's eight pixels at once: a byte of all ones for each set bit.
    static const auto kSpread = [] {
      std::array<std::uint64_t, 256> spread{};
      for (int bits = 0; bits < 256; ++bits) {
        for (int x = 0; x < 8; ++x) {
          if (bits & (0x80 >> x)) spread[static_cast<size_t>(bits)] |= std::uint64_t{0xff} << (8 * x);
        }
      }
      return spread;
    }();
    const std::uint64_t inkBytes = ink * 0x0101010101010101ull, paperBytes = paper * 0x0101010101010101ull;
    std::uint8_t* line = pixels_.data() + static_cast<size_t>(y0) * kWidth + x0;
    for (int y = 0; y < height; ++y, line += kWidth) {
      const std::uint64_t mask = kSpread[rows[y]];
      const std::uint64_t eight = (inkBytes & mask) | (paperBytes & ~mask);
      std::memcpy(line, &eight, 8);  // byte x of the word is pixel x
    }
    ++generation_;
    return;
  }
  for (int y = 0; y < height; ++y) {
    if (y0 + y < 0 || y0 + y >= kHeight) continue;
    std::uint8_t* line = pixels_.data() + static_cast<size_t>(y0 + y) * kWidth;
    for (int x = 0; x < 8; ++x) {
      if (x0 + x >= 0 && x0 + x < kWidth) line[x0 + x] = (rows[y] & (0x80 >> x)) ? ink : paper;
    }
  }
  ++generation_;
}

void Framebuffer::drawCircle(int cx, int cy, double radius, int colour) {
  forEachCirclePixel(cx, cy, radius, [&](int x, int y) { plot(x, y, colour); });
  ++generation_;
}

void Framebuffer::floodFill(int x, int y, int fill, int border) {
  // Stored pixels are 0-15, so an unmasked border such as 18 would match nothing and the fill
  // would run past pixels of colour 2.
  border &= 15;
  fill &= 15;
  if (!inside(x, y) || pixel(x, y) == border) return;
  // Scanline fill over the pixels that are not the border colour. When the
  // fill is the border colour, filled pixels stop the fill by themselves;
  // otherwise a visited map makes it end whatever colours lie inside.
  const bool selfBounding = fill == border;
  if (!selfBounding) visited_.assign(pixels_.size(), 0);
  std::uint8_t* pix = pixels_.data();
  auto open = [&](int px, int py) {
    const size_t i = static_cast<size_t>(py) * kWidth + px;
    return pix[i] != border && (selfBounding || !visited_[i]);
  };
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // A seed may have been filled through another span since it was pushed; skipping it here keeps
    // the work finite.
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < kWidth - 1 && open(right + 1, sy)) ++right;
    const size_t row = static_cast<size_t>(sy) * kWidth;
    std::fill(pix + row + left, pix + row + right + 1, static_cast<std::uint8_t>(fill));
    if (!selfBounding) std::fill(visited_.begin() + static_cast<long>(row) + left, visited_.begin() + static_cast<long>(row) + right + 1, 1);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= kHeight) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        // One seed per open run is enough, because popping it widens the span both ways, even
        // beyond left and right. Only the rows directly above and below are seeded, so the fill
        // does not leak through diagonal gaps.
        if (o && !inRun) stack.emplace_back(px, ny);
        inRun = o;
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
      // Reading through pixel() gives 0 for positions off the screen, so the block keeps the full
      // size asked for.
      block.pixels[static_cast<size_t>(y) * block.width + x] = static_cast<std::uint8_t>(pixel(x1 + x, y1 + y));
    }
  }
  return block;
}

void Framebuffer::putImage(int x0, int y0, const ImageBlock& block, PutMode mode) {
  // Only the part of the block that lands on the screen is touched.
  // A block wholly beside the screen has lastX <= firstX and touches nothing.
  const int firstX = std::max(0, -x0), lastX = std::max(firstX, std::min(block.width, kWidth - x0));
  const int firstY = std::max(0, -y0), lastY = std::min(block.height, kHeight - y0);
  for (int y = firstY; y < lastY; ++y) {
    const std::uint8_t* from = block.pixels.data() + static_cast<size_t>(y) * block.width;
    std::uint8_t* to = pixels_.data() + static_cast<size_t>(y0 + y) * kWidth + x0;
    if (mode == PutMode::Replace) {
      std::copy(from + firstX, from + lastX, to + firstX);  // blocks hold palette indices 0-15 only
    } else {
      for (int x = firstX; x < lastX; ++x) to[x] = static_cast<std::uint8_t>(to[x] | from[x]);
    }
  }
  ++generation_;
}

}  // namespace noctavel
