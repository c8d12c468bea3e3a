#pragma once
// The window backend: SDL2. The 640 x 480 picture is shown scaled by a whole
// factor (letterboxed when the window is resized); keys arrive as characters
// or code 0 plus the PC scan code; the clock is the local time of day.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "screen/backend.h"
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
  void sleep(double seconds) override;
  void idle() override;
  bool closeRequested() override { return quit_; }

private:
  void pumpEvents();
  void handle(const SDL_Event& event);
  void presentIfDue(bool force);
  void present();

  WindowOptions options_;
  const Screen* screen_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> rgba_;
  std::uint64_t shownGeneration_ = ~0ull;
  std::chrono::steady_clock::time_point lastPresent_{};
  std::chrono::steady_clock::time_point lastPump_{};

  std::deque<KeyEvent> keys_;
  PointerState pointer_;
  int latchedButtons_ = 0;  // presses released before the program polled
  bool quit_ = false;
};

}  // namespace noctavel
