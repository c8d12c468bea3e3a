#pragma once
// How long a print job waits for a printer that does not take its bytes, on
// the screen's clock, and how Esc gives up waiting.

#include "output/printer_channel.h"
#include "screen/screen.h"
#include "shell/program.h"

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

// While a print job runs, Esc abandons the print (PrintingAbandoned) rather
// than the activity; the usual Esc handler is back when the guard goes.
class EscAbandonsPrinting {
public:
  explicit EscAbandonsPrinting(Program& program);
  ~EscAbandonsPrinting();
  EscAbandonsPrinting(const EscAbandonsPrinting&) = delete;
  EscAbandonsPrinting& operator=(const EscAbandonsPrinting&) = delete;

private:
  Program& program_;
};

}  // namespace noctavel
