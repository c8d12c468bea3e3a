#pragma once
// How long a print job waits for a printer that does not take its bytes, on
// the screen's clock, and how Esc gives up waiting.

#include <functional>

#include "output/printer_channel.h"
#include "screen/screen.h"

namespace noctavel {

class ScreenPatience : public PrinterPatience {
public:
  static constexpr double kSeconds = 5.0;  // a printer that takes nothing for this long has timed out
  static constexpr double kPause = 0.05;

  explicit ScreenPatience(Screen& screen) : screen_(screen) { restart(); }
  void restart() override;
  // A poll point (Esc is trapped) and a short sleep.
  bool pause() override;

private:
  Screen& screen_;
  double since_ = 0;
};

// How Esc is bound: `bind` points Esc, in every lock state, at a handler;
// `usual` is what Esc does when no print job runs.
struct EscBinding {
  std::function<void(const std::function<void()>&)> bind;
  std::function<void()> usual;
};

// While a print job runs, Esc abandons the print (PrintingAbandoned) rather
// than the activity; the usual Esc handler is back when the guard goes.
class EscAbandonsPrinting {
public:
  explicit EscAbandonsPrinting(EscBinding esc);
  ~EscAbandonsPrinting();
  EscAbandonsPrinting(const EscAbandonsPrinting&) = delete;
  EscAbandonsPrinting& operator=(const EscAbandonsPrinting&) = delete;

private:
  EscBinding esc_;
};

}  // namespace noctavel
