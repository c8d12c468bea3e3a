#include "screen/window_layout.h"

#include <algorithm>

namespace noctavel {

namespace {
// The largest 4:3 size within the given one (at least one pixel each way).
LayoutSize fitted(LayoutSize room) {
  if (static_cast<long long>(room.width) * kPictureHeight <= static_cast<long long>(room.height) * kPictureWidth) {
    return {std::max(room.width, 1), std::max(room.width * kPictureHeight / kPictureWidth, 1)};
  }
  return {std::max(room.height * kPictureWidth / kPictureHeight, 1), std::max(room.height, 1)};
}

// The smallest window worth fitting the picture into; below it the screen's
// report is not believed.
constexpr LayoutSize kSmallestFit{160, 120};
}  // namespace

LayoutSize openingWindowSize(int requestedScale, std::optional<LayoutSize> usable) {
  const LayoutSize whole{kPictureWidth, kPictureHeight};
  if (!usable) {
    const int scale = std::clamp(requestedScale > 0 ? requestedScale : kScaleOnUnknownScreen, 1, kLargestScale);
    return {whole.width * scale, whole.height * scale};
  }
  const LayoutSize room{usable->width - kFrameAllowanceWidth, usable->height - kFrameAllowanceHeight};
  if (room.width < kSmallestFit.width || room.height < kSmallestFit.height) return whole;
  const int fits = std::min({room.width / kPictureWidth, room.height / kPictureHeight, kLargestScale});
  if (fits < 1) return fitted(room);
  const int scale = requestedScale > 0 ? std::min(requestedScale, fits) : fits;
  return {whole.width * scale, whole.height * scale};
}

LayoutRect letterbox(LayoutSize window) {
  const int width = std::max(window.width, 1), height = std::max(window.height, 1);
  const int scale = std::min(width / kPictureWidth, height / kPictureHeight);
  const LayoutSize shown =
      scale >= 1 ? LayoutSize{kPictureWidth * scale, kPictureHeight * scale} : fitted({width, height});
  return {(width - shown.width) / 2, (height - shown.height) / 2, shown.width, shown.height};
}

LayoutPoint pictureFromWindow(const LayoutRect& picture, LayoutPoint window) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  auto axis = [](int at, int start, int length, int pixels) {
    const long long offset = static_cast<long long>(at) - start;
    if (offset < 0) return 0;
    return static_cast<int>(std::min<long long>(offset * pixels / length, pixels - 1));
  };
  return {axis(window.x, picture.x, picture.width, kPictureWidth),
          axis(window.y, picture.y, picture.height, kPictureHeight)};
}

LayoutPoint windowFromPicture(const LayoutRect& picture, LayoutPoint pixel) {
  auto axis = [](int at, int start, int length, int pixels) {
    const int clamped = std::clamp(at, 0, pixels - 1);
    return start + static_cast<int>((2LL * clamped + 1) * length / (2LL * pixels));
  };
  return {axis(pixel.x, picture.x, picture.width, kPictureWidth),
          axis(pixel.y, picture.y, picture.height, kPictureHeight)};
}

}  // namespace noctavel
