#include "output/printer_patience.h"

#include <utility>

namespace noctavel {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

void ScreenPatience::restart() { since_ = screen_.secondsSinceMidnight(); }

bool ScreenPatience::pause() {
  screen_.pollPoint();
  screen_.sleep(kPause);
  double waited = screen_.secondsSinceMidnight() - since_;
  // Started at 86398 and now at 1, the difference of -86397 becomes 3 seconds.
  if (waited < 0) waited += kSecondsPerDay;  // past midnight
  return waited < kSeconds;
}

EscAbandonsPrinting::EscAbandonsPrinting(EscBinding esc) : esc_(std::move(esc)) {
  esc_.bind([] { throw PrintingAbandoned{}; });
}

EscAbandonsPrinting::~EscAbandonsPrinting() { esc_.bind(esc_.usual); }

}  // namespace noctavel
