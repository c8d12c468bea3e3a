/*
 * Pushes SDL key and text events into the queue and checks the key strings the window backend
 * makes of them. The tests compare the keypad with and without Num Lock, where the same physical
 * key must give either a cursor code or a digit.
 */
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace noctavel
