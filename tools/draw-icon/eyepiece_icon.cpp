/*
 * Composes a square RGBA icon from two palette-indexed pictures. classify first sorts the panel's
 * pixels into surround, ring and field; drawEyepieceIcon then measures the box around ring and
 * field, centres it in the square and copies pixels one to one, without scaling. Ring pixels keep
 * the panel's colour, while field pixels take theirs from the sky picture.
 */
#include "eyepiece_icon.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace noctavel {

namespace {

enum class Part : std::uint8_t { Outside, Ring, Field };

// The black field is what a flood from the picture's centre reaches over
// colour 0; the ring is every other pixel that is not the surround colour.
std::vector<Part> classify(const ImageBlock& panel) {
  // The top left pixel stands for the surround, so the panel's corner must lie outside the ring.
  const int surround = panel.at(0, 0);
  std::vector<Part> parts(panel.pixels.size(), Part::Outside);
  std::vector<std::pair<int, int>> todo{{panel.width / 2, panel.height / 2}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= panel.width || y >= panel.height) continue;
    Part& part = parts[static_cast<size_t>(y) * panel.width + x];
    // Stopping at pixels already marked is what ends the flood. Spreading to four neighbours, not
    // eight, keeps it from slipping through a ring whose pixels touch only at corners.
    if (part == Part::Field || panel.at(x, y) != 0) continue;
    part = Part::Field;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == Part::Outside && panel.pixels[i] != surround) parts[i] = Part::Ring;
  }
  return parts;
}

}  // namespace

RgbaImage drawEyepieceIcon(const ImageBlock& panel, const ImageBlock& sky, int skyX, int skyY, int size,
                           const Palette& palette) {
  // A black centre also guarantees at least one field pixel, so the bounding box below is never
  // empty.
  if (panel.width == 0 || panel.height == 0 || panel.at(panel.width / 2, panel.height / 2) != 0) {
    throw std::runtime_error("the panel picture has no black field at its centre");
  }
  const std::vector<Part> parts = classify(panel);
  // The ring's bounding box, centred on the icon.
  int left = panel.width, top = panel.height, right = -1, bottom = -1;
  for (int y = 0; y < panel.height; ++y) {
    for (int x = 0; x < panel.width; ++x) {
      if (parts[static_cast<size_t>(y) * panel.width + x] == Part::Outside) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right - left + 1 > size || bottom - top + 1 > size) throw std::runtime_error("the icon is smaller than the ring");
  // Icon pixel (0, 0) in panel coordinates, which may be negative. For a ring over columns 10 to
  // 49 and size 64, the margin is 12 and originX is -2, so icon column 12 shows panel column 10.
  const int originX = left - (size - (right - left + 1)) / 2, originY = top - (size - (bottom - top + 1)) / 2;
  const int centreX = (left + right) / 2, centreY = (top + bottom) / 2;

  RgbaImage icon{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int px = originX + x, py = originY + y;
      if (px < 0 || py < 0 || px >= panel.width || py >= panel.height) continue;
      const Part part = parts[static_cast<size_t>(py) * panel.width + px];
      if (part == Part::Outside) continue;
      int colour = panel.at(px, py);
      if (part == Part::Field) {
        // The middle of the box maps to (skyX, skyY); places beyond the sky picture become colour
        // 0.
        const int sx = skyX + px - centreX, sy = skyY + py - centreY;
        colour = (sx >= 0 && sy >= 0 && sx < sky.width && sy < sky.height) ? sky.at(sx, sy) : 0;
      }
      std::uint8_t* out = &icon.rgba[(static_cast<size_t>(y) * size + x) * 4];
      const Rgb& rgb = palette[colour & 15];
      out[0] = rgb.red, out[1] = rgb.green, out[2] = rgb.blue, out[3] = 255;
    }
  }
  return icon;
}

}  // namespace noctavel
