#pragma once
// Where the 640 x 480 picture goes: the size the window opens at on a given
// screen, and the letterbox that places the picture in a window of any size,
// with pointer positions mapped between window and picture. Plain arithmetic,
// kept apart from SDL so that it can be checked without a display.

#include <optional>

#include "screen/framebuffer.h"

namespace noctavel {

struct LayoutSize {
  int width = 0;
  int height = 0;
  bool operator==(const LayoutSize&) const = default;
};

struct LayoutRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const LayoutRect&) const = default;
};

struct LayoutPoint {
  int x = 0, y = 0;
  bool operator==(const LayoutPoint&) const = default;
};

inline constexpr int kPictureWidth = Framebuffer::kWidth;
inline constexpr int kPictureHeight = Framebuffer::kHeight;
inline constexpr int kLargestScale = 8;
// What the window manager's frame and title bar take beyond the window's own
// area, which the screen's usable area does not count.
inline constexpr int kFrameAllowanceWidth = 16;
inline constexpr int kFrameAllowanceHeight = 48;
// Used when the screen cannot say how big it is: the old fixed default.
inline constexpr int kScaleOnUnknownScreen = 2;

// The window's size when it opens. requestedScale is --scale (0 when not
// given: the largest whole factor that fits); usable is the screen's usable
// area, when known. A requested factor that does not fit shrinks to the
// largest that does. A screen too small even for 640 x 480 gets the picture
// scaled down to fit; a screen that reports a nonsensical area gets 640 x 480.
LayoutSize openingWindowSize(int requestedScale, std::optional<LayoutSize> usable);

// The picture's place in a window (or drawable) of the given size: scaled by
// the largest whole factor that fits when the window holds 640 x 480 at
// least, otherwise scaled down to fit, keeping 4:3; centred either way.
LayoutRect letterbox(LayoutSize window);

// The picture pixel under a window point (outside the picture: the nearest
// pixel on its edge).
LayoutPoint pictureFromWindow(const LayoutRect& picture, LayoutPoint window);
// The window point at the centre of a picture pixel.
LayoutPoint windowFromPicture(const LayoutRect& picture, LayoutPoint pixel);

}  // namespace noctavel
