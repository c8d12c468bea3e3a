#pragma once
// The program's own list of its command-line options and chart keys: what
// --help prints and what the manual page (written from it at build time by
// tools/write-manpage) and the README's tables list. An option or key added
// here is one line and shows in all three; the command-line parser reads it
// in command_line.cpp.

#include <span>
#include <string>

namespace noctavel {

inline constexpr const char* kUsage =
    "usage: noctavel [--data DIR] [--scale N] [--fullscreen] [--no-mouse] [--printer TARGET]\n"
    "                [--site LAT,LON[,ELEV]] [--zone NAME] [--time YYYY-MM-DDTHH:MM[:SS][Z|+-HH:MM]]\n"
    "                [--headless --script FILE]\n"
    "       noctavel --export FILE.png|FILE.pdf (--target NAME | --ra HOURS --dec DEGREES) [--data DIR]\n"
    "       noctavel --atlas LIST --output NIGHT.pdf [--site ...] [--time ...] [--paper a4|letter] [--data DIR]\n";

// One option: its name, the value it takes ("" for none) and what it does.
struct UsageOption {
  const char* name;
  const char* value;
  const char* meaning;
};

// One key on the chart screen (or a few that go together, "+ -") and what it
// does.
struct UsageKey {
  const char* keys;
  const char* meaning;
};

std::span<const UsageOption> usageOptions();
std::span<const UsageKey> usageKeys();

// What --help prints: the usage lines, then every option and every key,
// wrapped to 79 columns.
std::string helpText();

// What --version prints.
std::string versionText(const std::string& version);

}  // namespace noctavel
