#pragma once
// The comma-or-line field reader shared by the text data files (constellation
// tables, telescope set-ups):
// - a comma or a line end (CR LF, or a CR alone) ends a field; a bare LF is
//   dropped; blanks before a field are skipped; an empty line is one empty field;
// - a text field starting with a double quote runs to the next quote (commas
//   allowed inside); blanks after the closing quote are skipped;
// - a number field also ends at a blank, and the rest up to the separator is
//   skipped;
// - asking for a field after the end of the file is the read-past-end error.

#include <cstddef>
#include <filesystem>
#include <string>

namespace noctavel {

class FieldReader {
public:
  FieldReader(std::string content, std::string sourceName);
  // The longest text data file read: far above any real one (the constellation
  // tables are about 1.3 KB), so a longer file is reported, not read.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // Reads a file of at most kMaxFileBytes; a missing file is file-not-found,
  // an unreadable one a device I/O error, a longer one a corrupt file.
  static FieldReader fromFile(const std::filesystem::path& file);

  std::string readText();
  // A number field; text where a number stands is the type-mismatch error.
  // An empty field reads as 0.
  double readNumber();
  bool atEnd();

private:
  int peek() const { return pos_ < content_.size() ? static_cast<unsigned char>(content_[pos_]) : -1; }
  void skipBlanksAndLineFeeds();
  void requireField();
  // Skips to the end of the current field and past its separator.
  void skipToSeparator();

  std::string content_;
  std::string sourceName_;
  size_t pos_ = 0;
};

}  // namespace noctavel
