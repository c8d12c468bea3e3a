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
constexpr auto kTrapPollInterval = std::chrono::milliseconds(1);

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
  const int scale = std::max(1, options_.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Noctavel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  // A logical size gives letterboxing and maps pointer positions back to pixels.
  SDL_RenderSetLogicalSize(renderer_, 640, 480);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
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
      if (!key.empty()) keys_.push_back({key, caps, num});
      break;
    }
    case SDL_TEXTINPUT: {
      const std::string text = utf8ToCp437(event.text.text);
      for (char c : text) keys_.push_back({std::string(1, c), caps, num});
      break;
    }
    case SDL_MOUSEMOTION:
      pointer_.x = event.motion.x;
      pointer_.y = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointer_.buttons |= buttonBit(event.button.button);
      latchedButtons_ |= buttonBit(event.button.button);
      pointer_.x = event.button.x;
      pointer_.y = event.button.y;
      break;
    case SDL_MOUSEBUTTONUP: pointer_.buttons &= ~buttonBit(event.button.button); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        shownGeneration_ = ~0ull;
      }
      break;
    default: break;
  }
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
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shownGeneration_ = screen_->framebuffer().generation();
  lastPresent_ = std::chrono::steady_clock::now();
}

void WindowBackend::presentIfDue(bool force) {
  if (!screen_ || screen_->framebuffer().generation() == shownGeneration_) return;
  if (force || std::chrono::steady_clock::now() - lastPresent_ >= kFrameInterval) present();
}

std::optional<KeyEvent> WindowBackend::takeKey(PollKind kind, const std::function<bool(const KeyEvent&)>& goesToTrap) {
  // Poll points inside drawing come thousands of times a chart: there the
  // window's events are fetched at most once a millisecond.
  const auto now = std::chrono::steady_clock::now();
  if (kind == PollKind::Key || now - lastPump_ >= kTrapPollInterval) {
    lastPump_ = now;
    pumpEvents();
    presentIfDue(false);
  }
  if (kind == PollKind::Key) {
    if (keys_.empty()) return std::nullopt;
    KeyEvent event = keys_.front();
    keys_.pop_front();
    return event;
  }
  // Inside drawing only a trapped key is taken; other keys wait their turn.
  for (auto it = keys_.begin(); it != keys_.end(); ++it) {
    if (goesToTrap(*it)) {
      KeyEvent event = *it;
      keys_.erase(it);
      return event;
    }
  }
  return std::nullopt;
}

PointerState WindowBackend::pollPointer() {
  pumpEvents();
  presentIfDue(false);
  PointerState state = pointer_;
  state.buttons |= latchedButtons_;
  latchedButtons_ = 0;
  state.x = std::clamp(state.x, 0, 639);
  state.y = std::clamp(state.y, 0, 479);
  return state;
}

void WindowBackend::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void WindowBackend::warpPointer(int x, int y) {
  // The renderer knows the letterbox: logical pixel centre to window point.
  int windowX = 0, windowY = 0;
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, &windowX, &windowY);
  SDL_WarpMouseInWindow(window_, windowX, windowY);
  pointer_.x = x;
  pointer_.y = y;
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

void WindowBackend::sleep(double seconds) {
  // Sleeps in short steps so the window stays responsive and can be closed.
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  while (!quit_) {
    pumpEvents();
    presentIfDue(true);
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) break;
    const std::chrono::steady_clock::duration step = std::chrono::milliseconds(10);
    std::this_thread::sleep_for(std::min(left, step));
  }
}

void WindowBackend::idle() {
  presentIfDue(true);
  // Returns at once when an event arrives; each wake-up costs SDL a dozen
  // reads of the display connection, so an idle program wakes ~100 times a second.
  SDL_WaitEventTimeout(nullptr, 10);
}

}  // namespace noctavel
