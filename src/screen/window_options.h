#pragma once
// How the window is opened: the options the command line gives it.

namespace noctavel {

struct WindowOptions {
  int scale = 2;
  bool fullscreen = false;
  bool mousePresent = true;
};

}  // namespace noctavel
