#include "output/print_screen.h"

#include "output/page_caption.h"
#include "output/print_job.h"
#include "output/printer_channel.h"
#include "output/printer_patience.h"
#include "scopes/telescope_panel.h"

namespace noctavel {

namespace {

constexpr int kCoverLeft = 239, kCoverTop = 199, kCoverRight = 381, kCoverBottom = 281;

// What the box covers: its pixels and the text cells under it.
struct CoveredScreen {
  ImageBlock pixels;
  SavedCells text;
};

constexpr std::size_t kBoxWidth = 16;  // the characters between the box's frames, from column 32

// A name cut to what fits, its end kept.
std::string fitted(const std::string& name, std::size_t width) {
  if (name.size() <= width) return name;
  return ".." + name.substr(name.size() - (width - 2));
}

CoveredScreen drawConfirmationBox(Screen& screen, const PrintDestination& destination, const std::string& printerName) {
  CoveredScreen covered{screen.getImage(kCoverLeft, kCoverTop, kCoverRight, kCoverBottom),
                        screen.textGrid().saveCells(kCoverLeft, kCoverTop, kCoverRight, kCoverBottom)};
  screen.drawLine(240, 200, 380, 280, 3, LineShape::FilledBox);
  screen.drawLine(243, 203, 377, 277, 14, LineShape::Box);
  screen.drawLine(242, 202, 378, 278, 14, LineShape::Box);
  screen.setTextColour(14, 3);
  if (destination.kind == PrintDestination::Kind::File) {
    screen.printAt(29, 32, "Print Screen to ");
    screen.printAt(30, 32, fitted(destination.name, kBoxWidth - 1) + "?");
  } else {
    screen.printAt(29, 32, "Print Screen on ");
    screen.printAt(30, 32, fitted(destination.name.empty() ? printerName : destination.name, kBoxWidth));
    screen.printAt(31, 35, "printer?");
  }
  screen.printAt(34, 36, "Yes/No");
  return covered;
}

void removeConfirmationBox(Screen& screen, const CoveredScreen& covered) {
  screen.putImage(kCoverLeft, kCoverTop, covered.pixels, PutMode::Replace);
  screen.textGrid().restoreCells(covered.text, kCoverLeft, kCoverTop);
}

// Where a print to the default printer went, in the information box, as the
// program's other notices are.
void sayWhereItWent(Screen& screen, const std::vector<std::string>& lines) {
  constexpr std::size_t kWidth = 43;  // what fits in the box after the indent
  screen.setTextColour(15, 1);
  blankInformationText(screen);
  int row = 48;
  for (const std::string& line : lines) {
    std::string text = line;
    if (text.size() > kWidth) text = "..." + text.substr(text.size() - (kWidth - 3));
    screen.printAt(row++, kInformationColumn, "  " + text);
  }
}

void sendScreen(Screen& screen, const ScreenPrinter& printer, const PrintedCaption& caption) {
  // Taken before the first byte goes out, so a printer-fault window drawn
  // meanwhile is not printed.
  const std::vector<std::vector<std::uint8_t>> steps =
      printJobSteps(printer.channel.format(), screen, caption.display,
                    pageCaption(caption.chart, caption.scopes, caption.sky()));
  ScreenPatience patience(screen);
  EscAbandonsPrinting escGivesUp(printer.esc);
  PrinterOutput output(printer.channel, printer.faults, patience);
  try {
    for (const std::vector<std::uint8_t>& step : steps) output.send(step);
    output.finish();
    if (!output.dropped()) {
      if (const std::vector<std::string> lines = printer.channel.deliveredTo(); !lines.empty()) {
        sayWhereItWent(screen, lines);
      }
    }
  } catch (const PrintingAbandoned&) {
    // Esc at the printer-fault window or while the printer made us wait:
    // the rest of the job is dropped.
  }
}

}  // namespace

void printScreen(Screen& screen, const ScreenPrinter& printer, const PrintedCaption& caption) {
  KeyTraps& traps = screen.keyTraps();
  traps.disable(kTrapF1);  // F1 is an ordinary key while the box is up
  screen.mouseHide();
  const CoveredScreen covered = drawConfirmationBox(screen, printer.channel.destination(), printer.name);
  const std::string key = screen.waitKey();
  removeConfirmationBox(screen, covered);
  if (key == "Y" || key == "y") sendScreen(screen, printer, caption);
  screen.mouseShow();
  screen.setTextColour(screen.textForeground(), 1);
  traps.enable(kTrapF1);
}

}  // namespace noctavel
