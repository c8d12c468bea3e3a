#include "output/help_text.h"

#include <fstream>
#include <iterator>

#include "common/errors.h"

namespace noctavel {

HelpText HelpText::fromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  // Only the part of a line the window shows is kept, so an endless line
  // costs no memory. A CR is held back until it is known not to end a line.
  std::vector<std::string> lines;
  std::string current;
  bool lineOpen = false, pendingCr = false;
  auto keep = [&](char c) {
    if (current.size() < kLineWidth) current.push_back(c);
  };
  for (std::istreambuf_iterator<char> it(in), end; it != end && lines.size() < static_cast<std::size_t>(kMaxLines); ++it) {
    const char c = *it;
    if (c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      lineOpen = pendingCr = false;
      continue;
    }
    lineOpen = true;
    if (pendingCr) keep('\r');
    pendingCr = c == '\r';
    if (!pendingCr) keep(c);
  }
  if (in.bad()) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  if (lineOpen && lines.size() < static_cast<std::size_t>(kMaxLines)) lines.push_back(std::move(current));
  return HelpText(std::move(lines));
}

const std::string& HelpText::line(int n) const {
  static const std::string kEmpty;
  if (n < 1 || n > lineCount()) return kEmpty;
  return lines_[static_cast<std::size_t>(n - 1)];
}

}  // namespace noctavel
