#include "screen/window_backend.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>

#include "screen/cp437.h"
#include "screen/screen.h"

namespace noctavel {

namespace {
constexpr auto kFrameInterval = std::chrono::milliseconds(15);
constexpr std::int64_t kTrapPollNanoseconds = 1'000'000;
constexpr int kTrapPollsPerClockRead = 16;
// Idle calls in a row that may pass over input lying in the backend's own
// state without waiting: enough for the program's loop to reach the poll that
// takes it (a click fetched by the key poll goes to the next pointer poll).
// A loop that reads only keys leaves a click lying; after these passes it
// waits as any idle program does.
constexpr int kPassesOverPending = 4;

// The time poll points inside drawing are paced by, in nanoseconds: the
// coarse monotonic clock, which costs a few nanoseconds a read where the
// precise one costs tens (a wide view polls some hundred thousand times) and
// moves on in ticks of a few milliseconds.
std::int64_t pollClockNanoseconds() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
#endif
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string scanKey(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// Keys without a character of their own, as the program reads them.
std::string keyText(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    case SDLK_UP: return scanKey(72);
    case SDLK_DOWN: return scanKey(80);
    case SDLK_LEFT: return scanKey(75);
    case SDLK_RIGHT: return scanKey(77);
    case SDLK_PAGEUP: return scanKey(73);
    case SDLK_PAGEDOWN: return scanKey(81);
    case SDLK_HOME: return scanKey(71);
    case SDLK_END: return scanKey(79);
    default: break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return scanKey(59 + static_cast<int>(key - SDLK_F1));
  return "";
}

// The keypad without Num Lock sends the codes of the cursor block, as on a PC
// keyboard; with Num Lock its digits arrive as text input.
SDL_Keycode cursorKeyOfKeypad(SDL_Keycode key, Uint16 mods) {
  if (mods & KMOD_NUM) return SDLK_UNKNOWN;
  switch (key) {
    case SDLK_KP_8: return SDLK_UP;
    case SDLK_KP_2: return SDLK_DOWN;
    case SDLK_KP_4: return SDLK_LEFT;
    case SDLK_KP_6: return SDLK_RIGHT;
    case SDLK_KP_9: return SDLK_PAGEUP;
    case SDLK_KP_3: return SDLK_PAGEDOWN;
    case SDLK_KP_7: return SDLK_HOME;
    case SDLK_KP_1: return SDLK_END;
    default: return SDLK_UNKNOWN;
  }
}

int buttonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}
}  // namespace

WindowBackend::WindowBackend(const WindowOptions& options) : options_(options), rgba_(640 * 480) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  // Without a display SDL falls back to a driver that draws nowhere, and the
  // program would wait unseen for keys; only a driver asked for by name may
  // be one of those.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_Quit();
    throw std::runtime_error("cannot open the window: no display (set DISPLAY, or run --headless)");
  }
  // The window opens on the first screen, as large as asked for (or as the
  // largest whole factor) while it fits in what the screen leaves free.
  std::optional<LayoutSize> usable;
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
    usable = LayoutSize{bounds.w, bounds.h};
  }
  const LayoutSize size = openingWindowSize(options_.scale, usable);
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ =
      SDL_CreateWindow("Noctavel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  // The backend letterboxes the picture itself (window_layout.h) and maps
  // pointer positions back to picture pixels, so the renderer draws in
  // window pixels.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (!texture_) throw std::runtime_error(std::string("cannot create the frame texture: ") + SDL_GetError());
  SDL_StartTextInput();
}

WindowBackend::~WindowBackend() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void WindowBackend::handle(const SDL_Event& event) {
  const SDL_Keymod mods = SDL_GetModState();
  const bool caps = (mods & KMOD_CAPS) != 0, num = (mods & KMOD_NUM) != 0;
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: {
      if (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) break;
      const SDL_Keycode keypad = cursorKeyOfKeypad(event.key.keysym.sym, event.key.keysym.mod);
      std::string key = keyText(keypad != SDLK_UNKNOWN ? keypad : event.key.keysym.sym);
      if (!key.empty()) keys_.push({key, caps, num});
      passesOverPending_ = 0;
      break;
    }
    case SDL_TEXTINPUT: {
      const std::string text = utf8ToCp437(event.text.text);
      for (char c : text) keys_.push({std::string(1, c), caps, num});
      passesOverPending_ = 0;
      break;
    }
    case SDL_MOUSEMOTION:
      placePointer(event.motion.x, event.motion.y);
      passesOverPending_ = 0;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointer_.buttons |= buttonBit(event.button.button);
      latchedButtons_ |= buttonBit(event.button.button);
      placePointer(event.button.x, event.button.y);
      passesOverPending_ = 0;
      break;
    case SDL_MOUSEBUTTONUP:
      pointer_.buttons &= ~buttonBit(event.button.button);
      passesOverPending_ = 0;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        shownGeneration_ = ~0ull;
      }
      // The picture moved under the pointer.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) placePointer(windowPointer_.x, windowPointer_.y);
      break;
    default: break;
  }
}

LayoutRect WindowBackend::pictureInWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return letterbox({width, height});
}

void WindowBackend::placePointer(int windowX, int windowY) {
  windowPointer_ = {windowX, windowY};
  const LayoutPoint pixel = pictureFromWindow(pictureInWindow(), windowPointer_);
  pointer_.x = pixel.x;
  pointer_.y = pixel.y;
}

bool WindowBackend::inputPending() const {
  return !keys_.empty() || latchedButtons_ != 0 || pointer_ != reportedPointer_;
}

void WindowBackend::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void WindowBackend::present() {
  const auto& pixels = screen_->framebuffer().pixels();
  const Palette& palette = screen_->palette();
  std::uint32_t colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = 0xFF000000u | (palette[i].red << 16) | (palette[i].green << 8) | palette[i].blue;
  }
  for (size_t i = 0; i < pixels.size(); ++i) rgba_[i] = colours[pixels[i] & 15];
  SDL_UpdateTexture(texture_, nullptr, rgba_.data(), 640 * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The drawable may have more pixels than the window has points (a
  // high-density screen): the letterbox is worked out for each.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const LayoutRect shown = letterbox({width, height});
  // Scaled down, neighbouring pixels are blended, so one-pixel lines and
  // small text fade rather than vanish; scaled up, pixels stay sharp.
  SDL_SetTextureScaleMode(texture_, shown.width < kPictureWidth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const SDL_Rect target{shown.x, shown.y, shown.width, shown.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  shownGeneration_ = screen_->framebuffer().generation();
  shownSince_ = std::chrono::steady_clock::now();
}

void WindowBackend::presentIfDue(bool force) {
  if (!screen_ || screen_->framebuffer().generation() == shownGeneration_) return;
  if (force || std::chrono::steady_clock::now() - shownSince_ >= kFrameInterval) present();
}

std::optional<KeyEvent> WindowBackend::takeKey(PollKind kind, const std::function<bool(const KeyEvent&)>& goesToTrap) {
  // Poll points inside drawing come thousands of times a chart: there the
  // window's events are fetched at most once a millisecond (once a tick of
  // the coarse clock).
  // Even the coarse clock is read only at every few poll points: a wide
  // view's drawing polls a million times, and the read was half of a poll's
  // cost. A key already fetched is still taken at once.
  if (kind == PollKind::Trap && ++trapPollsSinceClock_ < kTrapPollsPerClockRead) {
    return keys_.empty() ? std::nullopt : keys_.takeFirst(goesToTrap);
  }
  trapPollsSinceClock_ = 0;
  const std::int64_t now = pollClockNanoseconds();
  if (kind == PollKind::Key || now - lastPump_ >= kTrapPollNanoseconds) {
    lastPump_ = now;
    pumpEvents();
    presentIfDue(false);
  }
  if (kind == PollKind::Key) return keys_.takeFirst();
  // Inside drawing only a trapped key is taken; other keys wait their turn.
  return keys_.takeFirst(goesToTrap);
}

PointerState WindowBackend::pollPointer() {
  pumpEvents();
  presentIfDue(false);
  reportedPointer_ = pointer_;
  PointerState state = pointer_;
  state.buttons |= latchedButtons_;
  latchedButtons_ = 0;
  return state;
}

void WindowBackend::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void WindowBackend::warpPointer(int x, int y) {
  // To the window point at the centre of the picture pixel.
  windowPointer_ = windowFromPicture(pictureInWindow(), {x, y});
  SDL_WarpMouseInWindow(window_, windowPointer_.x, windowPointer_.y);
  pointer_.x = std::clamp(x, 0, kPictureWidth - 1);
  pointer_.y = std::clamp(y, 0, kPictureHeight - 1);
}

double WindowBackend::secondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

bool WindowBackend::sleep(double seconds) {
  // Sleeps in short steps so the window stays responsive and can be closed,
  // and so that an Esc, which abandons what the program is doing, need not
  // wait out the pause first.
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  while (!quit_) {
    pumpEvents();
    presentIfDue(true);
    if (keys_.escNext()) return false;
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) break;
    const std::chrono::steady_clock::duration step = std::chrono::milliseconds(10);
    std::this_thread::sleep_for(std::min(left, step));
  }
  return true;
}

void WindowBackend::idle() {
  presentIfDue(true);
  // Input already in the backend's hands is for the program's next poll, not
  // a reason to wait for more.
  if (inputPending() && passesOverPending_ < kPassesOverPending) {
    ++passesOverPending_;
  } else {
    // Returns at once when an event arrives; each wake-up costs SDL a dozen
    // reads of the display connection, so an idle program wakes ~100 times a second.
    SDL_WaitEventTimeout(nullptr, 10);
  }
  // The window is up to date until the program draws again: a drawing that
  // begins now shows a first frame once it has run a frame's time, so one
  // shorter than that is shown once, whole, when it is done.
  shownSince_ = std::chrono::steady_clock::now();
}

}  // namespace noctavel
