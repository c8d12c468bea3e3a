#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "screen/window_backend.h"

namespace noctavel {
namespace {

// Key events go through the SDL window backend on SDL's dummy video driver,
// as the window's event queue delivers them.
class WindowKeys : public ::testing::Test {
protected:
  // This runs before the first fixture object exists, and so before its backend member is
  // constructed and can start SDL with another driver.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  std::string keyFor(SDL_Keycode sym, Uint16 mods, const char* text = nullptr) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = sym;
    down.key.keysym.mod = mods;
    SDL_PushEvent(&down);
    if (text) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
      SDL_PushEvent(&typed);
    }
    // All waiting keys are joined into one string, so a press that yields two keys, or none, shows
    // up in the comparison.
    std::string keys;
    while (auto key = backend.takeKey(PollKind::Key, [](const KeyEvent&) { return false; })) keys += key->key;
    return keys;
  }

  WindowBackend backend{WindowOptions{1, false, false}};
};

// A cursor key is a zero byte followed by its code; the zero byte is built by count because a
// literal would end at it.
std::string scan(int code) { return std::string(1, '\0') + static_cast<char>(code); }

TEST_F(WindowKeys, KeypadWithoutNumLockSendsTheCursorBlockCodes) {
  const struct {
    SDL_Keycode keypad, main;
  } kCases[] = {{SDLK_KP_8, SDLK_UP},     {SDLK_KP_2, SDLK_DOWN},     {SDLK_KP_4, SDLK_LEFT},
                {SDLK_KP_6, SDLK_RIGHT},  {SDLK_KP_9, SDLK_PAGEUP},   {SDLK_KP_3, SDLK_PAGEDOWN},
                {SDLK_KP_7, SDLK_HOME},   {SDLK_KP_1, SDLK_END}};
  for (const auto& c : kCases) {
    const std::string main = keyFor(c.main, KMOD_NONE);
    // Without this check, two keys that both gave nothing would compare as equal.
    EXPECT_EQ(main.size(), 2u) << SDL_GetKeyName(c.main);
    EXPECT_EQ(keyFor(c.keypad, KMOD_NONE), main) << SDL_GetKeyName(c.keypad);
    EXPECT_EQ(keyFor(c.keypad, KMOD_CAPS), main) << SDL_GetKeyName(c.keypad) << " with Caps Lock";
  }
  EXPECT_EQ(keyFor(SDLK_KP_2, KMOD_NONE), scan(80));
}

TEST_F(WindowKeys, KeypadWithNumLockTypesItsDigitsOnly) {
  // Both a key-down and a text event are queued here, yet only one digit may come out. Enter below
  // has no text event, so its key-down alone must give the carriage return.
  EXPECT_EQ(keyFor(SDLK_KP_2, KMOD_NUM, "2"), "2");
  EXPECT_EQ(keyFor(SDLK_KP_9, KMOD_NUM | KMOD_CAPS, "9"), "9");
  EXPECT_EQ(keyFor(SDLK_KP_ENTER, KMOD_NUM), "\r");
}

// Inside drawing the window's events are fetched only now and then, yet a
// key for a trap reaches a poll point: a pressed Esc within a short while,
// one already fetched at once; a key for no trap waits for the key poll.
TEST_F(WindowKeys, PollPointsInsideDrawingTakeTrappedKeysOnly) {
  const auto isEsc = [](const KeyEvent& event) { return event.key == "\x1b"; };
  const auto pollPointsUntilKey = [&] {
    std::optional<KeyEvent> taken;
    // Bounded, never a measure of speed: the coarse clock moves in ticks of
    // a few milliseconds.
    for (int i = 0; i < 2000 && !taken; ++i) {
      for (int poll = 0; poll < 1000 && !taken; ++poll) taken = backend.takeKey(PollKind::Trap, isEsc);
      if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return taken;
  };
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&esc);
  const std::optional<KeyEvent> taken = pollPointsUntilKey();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->key, "\x1b");

  // An Esc and then a key fetched by a pointer poll: the next poll point
  // takes the Esc at once, the key poll the key.
  SDL_Event up{};
  up.type = SDL_KEYDOWN;
  up.key.keysym.sym = SDLK_UP;
  SDL_PushEvent(&esc);
  SDL_PushEvent(&up);
  backend.pollPointer();
  const std::optional<KeyEvent> next = backend.takeKey(PollKind::Trap, isEsc);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->key, "\x1b");
  EXPECT_FALSE(backend.takeKey(PollKind::Trap, isEsc).has_value());
  const std::optional<KeyEvent> key = backend.takeKey(PollKind::Key, isEsc);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->key, scan(72));
}

}  // namespace
}  // namespace noctavel
