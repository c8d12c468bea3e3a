#pragma once
// How the window is opened: the options the command line gives it.

namespace noctavel {

struct WindowOptions {
  int scale = 0;  // each picture pixel as scale x scale; 0: the largest that fits the screen
  bool fullscreen = false;
  bool mousePresent = true;
};

}  // namespace noctavel
