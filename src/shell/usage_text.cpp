#include "shell/usage_text.h"

#include <array>
#include <string_view>

namespace noctavel {

namespace {

constexpr std::array kOptions = {
    UsageOption{"--data", "DIR", "Use DIR as the one working directory of the run: the catalogue and pictures are read from it, set-ups, temporary screen files and printed pages are written to it. Without it the shared data is read and your own working directory written."},
    UsageOption{"--scale", "N", "Show each pixel as N x N screen pixels (1 to 8). Default, and at most, the largest whole factor that fits the screen's usable area."},
    UsageOption{"--fullscreen", "", "Full screen instead of a window, the picture centred at the largest whole factor."},
    UsageOption{"--no-mouse", "", "Run as on a machine without a pointing device."},
    UsageOption{"--printer", "TARGET", "Where F1 prints: a path ending in .pdf gets a PDF page and one ending in .png a PNG page; lp the system's default print queue and lp:QUEUE that queue, through lp; any other path (a device, a .prn file) the Epson byte stream, which noctavel-prn2png shows as a picture. Default: the system's default queue when one is set up, else the next free page-001.pdf, page-002.pdf, ... in the working directory."},
    UsageOption{"--site", "LAT,LON[,ELEV]", "The site for this run instead of site.sav: latitude and longitude (east positive) in degrees, elevation in metres."},
    UsageOption{"--zone", "NAME", "The site's time zone for this run, a name of the system's time-zone database (Europe/London) or +HH:MM; default the computer's."},
    UsageOption{"--time", "WHEN", "The time for this run: now, or YYYY-MM-DDTHH:MM[:SS] with Z or +HH:MM, or without them on the site's clock; 1900 to 2100 in UT."},
    UsageOption{"--headless", "", "Run without a display, with --script: input comes from the script, time is virtual."},
    UsageOption{"--script", "FILE", "With --headless: the script of key presses, clicks, waits and checks (see the README)."},
    UsageOption{"--export", "FILE", "Write one chart image and end, without a window: FILE.png the chart screen, FILE.pdf the printed page. Needs --target, or --ra and --dec."},
    UsageOption{"--target", "NAME", "With --export: centre the telescope views on what the searches find for NAME (M42, NGC 224, Polaris, Jupiter)."},
    UsageOption{"--ra", "HOURS", "With --export and --dec: centre the views on this right ascension, 0 to 24 hours."},
    UsageOption{"--dec", "DEGREES", "With --export and --ra: centre the views on this declination, -90 to +90 degrees."},
    UsageOption{"--atlas", "LIST", "Write the night's booklet of an observing list and end. Needs --output."},
    UsageOption{"--output", "NIGHT.pdf", "With --atlas: the booklet's file."},
    UsageOption{"--paper", "a4|letter", "With --atlas: the booklet's page size (A4 unless told)."},
    UsageOption{"--help", "", "Print this usage and end."},
    UsageOption{"--version", "", "Print the version and end."},
};

constexpr std::array kKeys = {
    UsageKey{"P", "PAN mode: then a click in the finder view re-centres both telescope views there."},
    UsageKey{"F2", "Show or hide the coordinate grid."},
    UsageKey{"F8", "Outline the main telescope's field in the finder view."},
    UsageKey{"T", "The site and time: latitude, longitude, elevation, time zone, now or a date and time (saved in site.sav)."},
    UsageKey{"H", "Show or hide the horizon and the zenith."},
    UsageKey{"L", "Show or hide the constellation stick figures."},
    UsageKey{"B", "Show or hide the constellation boundaries."},
    UsageKey{"R", "Show or hide the reflex-sight rings round the views' centre."},
    UsageKey{"E", "The main telescope's next eyepiece (set-ups given by their optics)."},
    UsageKey{"A", "Add what the information box shows to the observing list."},
    UsageKey{"O", "Open the observing list window."},
    UsageKey{"PgDn PgUp", "After a finder chart from the observing list: the next or previous target's."},
    UsageKey{"+ -", "Larger or smaller star discs."},
    UsageKey{"?", "Help for the part of the screen under the pointer."},
    UsageKey{"F1", "Print the screen."},
    UsageKey{"Esc", "Abandon what is going on and return to the chart."},
};

// Text wrapped to `width` columns after an indent of `indent`, the first
// line starting at `column`.
void appendWrapped(std::string& out, std::string_view text, std::size_t column, std::size_t indent) {
  constexpr std::size_t kWidth = 79;
  std::size_t at = column;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    if (at > indent && at + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      at = indent;
    } else if (at > indent) {
      out += ' ';
      ++at;
    }
    out += word;
    at += word.size();
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  out += '\n';
}

void appendEntry(std::string& out, const std::string& head, std::string_view meaning) {
  constexpr std::size_t kIndent = 24;
  out += "  " + head;
  std::size_t column = 2 + head.size();
  if (column + 1 >= kIndent) {
    out += '\n';
    column = 0;
  }
  out.append(kIndent - column, ' ');
  appendWrapped(out, meaning, kIndent, kIndent);
}

}  // namespace

std::span<const UsageOption> usageOptions() { return kOptions; }
std::span<const UsageKey> usageKeys() { return kKeys; }

std::string helpText() {
  std::string out = kUsage;
  out += "\nOptions:\n";
  for (const UsageOption& option : kOptions) {
    appendEntry(out, std::string(option.name) + (*option.value ? std::string(" ") + option.value : ""), option.meaning);
  }
  out += "\nKeys on the chart:\n";
  for (const UsageKey& key : kKeys) appendEntry(out, key.keys, key.meaning);
  return out;
}

std::string versionText(const std::string& version) { return "noctavel " + version + "\n"; }

}  // namespace noctavel
