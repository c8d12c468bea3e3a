// The window module's entry point. Everything else in the module is the SDL
// window backend itself; only this function is visible from outside.

#include "screen/window_module.h"

#include <SDL.h>

#include <exception>

#include "screen/window_backend.h"

extern "C" __attribute__((visibility("default"))) noctavel::ScreenBackend* noctavelOpenWindowBackend(
    const noctavel::WindowOptions& options, std::string& problem) {
  // The picture is 640 x 480 palette pixels, scaled: SDL's
  // software renderer draws it cheaply and spares loading a GL driver (a
  // software GL alone costs about 100 MB where there is no GPU). A
  // SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION set in the environment
  // still wins over these defaults.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  try {
    return new noctavel::WindowBackend(options);
  } catch (const std::exception& error) {
    problem = error.what();
  }
  return nullptr;
}
