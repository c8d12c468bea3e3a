#include "output/help_text.h"

#include <fstream>

#include "common/errors.h"
#include "common/stream_prefix.h"

namespace noctavel {

HelpText HelpText::fromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  // One byte past the limit tells an over-long file without reading the rest.
  const std::string content = readStreamPrefix(in, kMaxFileBytes + 1);
  if (in.bad()) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  if (content.size() > kMaxFileBytes) {
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + " is longer than a help file can be");
  }
  // Only the part of a line the window shows is kept, so an endless line
  // costs no memory. A CR is held back until it is known not to end a line.
  std::vector<std::string> lines;
  std::string current;
  bool lineOpen = false, pendingCr = false;
  auto keep = [&](char c) {
    if (current.size() < kLineWidth) current.push_back(c);
  };
  for (std::size_t i = 0; i < content.size() && lines.size() < static_cast<std::size_t>(kMaxLines); ++i) {
    const char c = content[i];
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
  if (lineOpen && lines.size() < static_cast<std::size_t>(kMaxLines)) lines.push_back(std::move(current));
  return HelpText(std::move(lines));
}

const std::string& HelpText::line(int n) const {
  static const std::string kEmpty;
  if (n < 1 || n > lineCount()) return kEmpty;
  return lines_[static_cast<std::size_t>(n - 1)];
}

}  // namespace noctavel
