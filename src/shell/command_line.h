#pragma once
// The program's command line:
//   noctavel [--data DIR] [--scale N] [--fullscreen] [--no-mouse]
//            [--printer PATH] [--site LAT,LON[,ELEV]] [--zone NAME] [--time WHEN]
//            [--headless --script FILE]
//   noctavel --export FILE.png|FILE.pdf (--target NAME | --ra HOURS --dec DEGREES)
//            [--data DIR]
//   noctavel --atlas LIST --output NIGHT.pdf [--site ...] [--time ...]
//            [--paper a4|letter] [--data DIR]

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "sky/observing_site.h"
#include "sky/observing_time.h"
#include "sky/time_zone.h"
#include "shell/usage_text.h"

namespace noctavel {

struct CommandLine {
  bool help = false;     // --help: the usage, then the program ends
  bool version = false;  // --version
  std::optional<std::filesystem::path> dataDir;
  int scale = 0;  // --scale; 0 when not given: the window picks the largest that fits
  bool fullscreen = false;
  bool noMouse = false;
  std::optional<std::filesystem::path> printer;
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<ObservingSite> site;  // overrides site.sav for the run
  std::optional<ObservingTime> time;  // a time without an offset read in the zone
  std::optional<TimeZone> zone;
  // --export FILE with --target NAME or --ra HOURS --dec DEGREES.
  std::optional<std::filesystem::path> exportFile;
  std::optional<std::string> target;
  std::optional<double> ra, dec;
  // --atlas LIST --output NIGHT.pdf [--paper a4|letter]: the night's booklet.
  std::optional<std::filesystem::path> atlas, output;
  std::optional<std::string> paper;
};

// The options, or a message saying what is wrong with them. --help or
// --version anywhere asks for nothing else.
std::variant<CommandLine, std::string> parseCommandLine(int argc, const char* const* argv);

}  // namespace noctavel
