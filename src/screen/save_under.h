#pragma once
// SaveUnder: the rectangle under a window kept in a temporary file of the
// working directory, so closing the window can put it back. Slots 1 to 7
// have fixed file names; the files are deleted on exit.

#include <array>
#include <filesystem>
#include <string_view>

#include "screen/screen.h"

namespace noctavel {

inline constexpr std::array<std::string_view, 8> kSaveUnderFiles = {
    "",           "scrcoord.rbg", "scpcoord.rbg", "srchmain.rbg",
    "inputobj.rbg", "param.rbg",  "dispobj.rbg",  "help.rbg",
};

class SaveUnderFiles {
public:
  explicit SaveUnderFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // Writes the rectangle (pixels and the text under it) to the slot's file.
  void capture(const Screen& screen, int slot, int x1, int y1, int x2, int y2) const;
  // Reads a capture back and puts it with its top-left corner at (x, y).
  // Missing file: file not found; short or damaged file: its own error code.
  void restore(Screen& screen, std::string_view file, int x, int y) const;
  // Deletes the slot files this program writes, and nothing else.
  void deleteAll() const;

private:
  std::filesystem::path directory_;
};

}  // namespace noctavel
