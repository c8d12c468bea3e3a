#pragma once
// F1: prints the whole screen on the printer as a black-and-white bit image
// after a Yes/No box.

#include <ctime>
#include <functional>
#include <string>

#include "chart/chart_display_list.h"
#include "chart/chart_view.h"
#include "output/page_caption.h"
#include "output/printer_channel.h"
#include "output/printer_patience.h"
#include "scopes/scope_setup.h"
#include "screen/screen.h"

namespace noctavel {

// The printer the screen goes to: its channel, the name the box asks with,
// what decides about a printer fault (the error trap) and how Esc is bound
// while the print runs and after it.
struct ScreenPrinter {
  PrinterChannel& channel;
  const std::string& name;
  PrinterFaultHandler& faults;
  EscBinding esc;
};

// What the printed page's caption tells: the chart and the set-up shown, and
// the site and local time of the sky shown, worked out only when the page
// prints; and what the chart drew, which a page file draws as vectors (none:
// the screen's picture).
struct PrintedCaption {
  const ChartView& chart;
  const ScopeSetup& scopes;
  std::function<CaptionSky()> sky;
  const ChartDisplayList* display = nullptr;
};

// Asks in a small box; "Y" or "y" prints the screen as it stood before the
// box, any other key prints nothing. A printer fault goes to printer.faults:
// Resume goes on with the next step, Abandon (Esc) abandons the print. Ends
// with the pointer shown, text background 1 and the F1 trap enabled.
void printScreen(Screen& screen, const ScreenPrinter& printer, const PrintedCaption& caption);

}  // namespace noctavel
