#pragma once
// SaveUnder: the rectangle under a window kept in a temporary file of the
// working directory, so closing the window can put it back. Slots 1 to 7
// have fixed names (kSaveUnderFiles); on disk each running program keeps its
// own copy, the name with its process id added ("help.rbg" is
// help-4711.rbg), so two programs of one user sharing the working directory
// never read or delete each other's captures. A program deletes its own on
// exit; the start-up removes those a program that died left behind. Where a
// capture cannot be written (a read-only directory, a full disk) it and every
// later one are kept in memory instead.

#include <array>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace noctavel {

inline constexpr std::array<std::string_view, 8> kSaveUnderFiles = {
    "",           "scrcoord.rbg", "scpcoord.rbg", "srchmain.rbg",
    "inputobj.rbg", "param.rbg",  "dispobj.rbg",  "help.rbg",
};

class SaveUnderFiles {
public:
  // `owner` is the process whose captures these are: this one, unless a test
  // stands in for another.
  explicit SaveUnderFiles(std::filesystem::path directory, pid_t owner = currentProcess())
      : directory_(std::move(directory)), owner_(owner) {}

  // Writes the rectangle (pixels and the text under it) to the slot's file,
  // or keeps it in memory once a file could not be written.
  void capture(const Screen& screen, int slot, int x1, int y1, int x2, int y2) const;
  // Reads a capture back and puts it with its top-left corner at (x, y).
  // Missing file: file not found; short or damaged file: its own error code.
  void restore(Screen& screen, std::string_view file, int x, int y) const;
  // Deletes this program's own slot files, and nothing else.
  void deleteAll() const;
  // Deletes the slot files of programs that are no longer running.
  void removeStale() const;
  // The same for one entry of the directory being read.
  void removeIfStale(const std::filesystem::directory_entry& entry) const;
  // Where this program keeps the capture of that slot name.
  std::filesystem::path fileOf(std::string_view name) const;

  static pid_t currentProcess();

  // Whether a capture could not be written, so that they are kept in memory.
  bool keptInMemory() const { return inMemory_; }

private:
  std::filesystem::path directory_;
  pid_t owner_;
  mutable bool inMemory_ = false;
  mutable std::map<std::string, std::vector<std::uint8_t>, std::less<>> kept_;  // by slot file name
};

}  // namespace noctavel
