#pragma once
// The window backend: SDL2. The 640 x 480 picture is shown scaled by a whole
// factor, letterboxed in a larger window or full screen and scaled down to
// fit a smaller one (see window_layout.h); keys arrive as characters or code
// 0 plus the PC scan code, through a bounded buffer (key_queue.h); the clock
// is the local time of day.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "screen/backend.h"
#include "screen/key_queue.h"
#include "screen/window_layout.h"
#include "screen/window_options.h"

namespace noctavel {

class WindowBackend : public ScreenBackend {
public:
  explicit WindowBackend(const WindowOptions& options);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  void attach(const Screen& screen) override { screen_ = &screen; }
  std::optional<KeyEvent> takeKey(PollKind kind, const std::function<bool(const KeyEvent&)>& goesToTrap) override;
  PointerState pollPointer() override;
  bool hasPointingDevice() const override { return options_.mousePresent; }
  void setPointerVisible(bool visible) override;
  void warpPointer(int x, int y) override;
  double secondsSinceMidnight() override;
  bool sleep(double seconds) override;
  void idle() override;
  bool closeRequested() override { return quit_; }

private:
  void pumpEvents();
  void handle(const SDL_Event& event);
  void presentIfDue(bool force);
  void present();
  // Input already fetched into the backend's own state that the program has
  // not taken yet.
  bool inputPending() const;
  // The picture's place in the window, in window coordinates.
  LayoutRect pictureInWindow() const;
  void placePointer(int windowX, int windowY);

  WindowOptions options_;
  const Screen* screen_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> rgba_;
  std::uint64_t shownGeneration_ = ~0ull;
  // Since when the window shows the picture as it stands: the last present,
  // or the last idle call (which presents what is due).
  std::chrono::steady_clock::time_point shownSince_{};
  std::int64_t lastPump_ = 0;  // pollClockNanoseconds of the last fetch of events
  int trapPollsSinceClock_ = 0;  // poll points inside drawing since the clock was read

  KeyQueue keys_;
  PointerState pointer_;          // in picture pixels
  PointerState reportedPointer_;  // pointer_ as the last pointer poll saw it
  LayoutPoint windowPointer_;     // where pointer_ is in window coordinates
  int latchedButtons_ = 0;        // presses released before the program polled
  int passesOverPending_ = 0;     // idle calls that found input pending but did not wait
  bool quit_ = false;
};

}  // namespace noctavel
