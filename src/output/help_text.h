#pragma once
// The help text: up to 1000 lines of "Help.txt", numbered from 1, each cut
// to the 47 columns the help window shows.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace noctavel {

class HelpText {
public:
  static constexpr int kMaxLines = 1000;
  static constexpr std::size_t kLineWidth = 47;
  // The longest help file read: far above the real one (about 15 KB, and 1000
  // full lines are under 50 KB), so a longer file is reported, not read.
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;

  // Reads the file line by line (CR LF, LF or a final line without an end);
  // lines after the 1000th are not kept. An unreadable file is a device I/O
  // error, one longer than kMaxFileBytes a corrupt file.
  static HelpText fromFile(const std::filesystem::path& file);
  explicit HelpText(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Line n (from 1); empty for any number outside the lines read.
  const std::string& line(int n) const;

private:
  std::vector<std::string> lines_;
};

}  // namespace noctavel
