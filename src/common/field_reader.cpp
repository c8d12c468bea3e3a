#include "common/field_reader.h"

#include <fstream>

#include "common/errors.h"
#include "common/number_text.h"
#include "common/stream_prefix.h"

namespace noctavel {

FieldReader::FieldReader(std::string content, std::string sourceName)
    : content_(std::move(content)), sourceName_(std::move(sourceName)) {}

FieldReader FieldReader::fromFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw RuntimeError(ErrorCode::kFileNotFound, file.filename().string() + " not found");
  // One byte past the limit tells an over-long file without reading the rest.
  std::string content = readStreamPrefix(stream, kMaxFileBytes + 1);
  if (stream.bad()) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + file.string());
  if (content.size() > kMaxFileBytes) {
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + " is longer than a text data file can be");
  }
  return FieldReader(std::move(content), file.filename().string());
}

void FieldReader::skipBlanksAndLineFeeds() {
  while (peek() == ' ' || peek() == '\n') ++pos_;
}

bool FieldReader::atEnd() {
  skipBlanksAndLineFeeds();
  return pos_ >= content_.size();
}

void FieldReader::requireField() {
  if (atEnd()) throw RuntimeError(ErrorCode::kReadPastEndOfFile, "read past the end of " + sourceName_);
}

void FieldReader::skipToSeparator() {
  while (true) {
    const int c = peek();
    if (c < 0) return;
    ++pos_;
    if (c == ',') return;
    if (c == '\r') {
      if (peek() == '\n') ++pos_;
      return;
    }
  }
}

std::string FieldReader::readText() {
  requireField();
  std::string text;
  if (peek() == '"') {
    ++pos_;
    while (peek() >= 0 && peek() != '"') text += content_[pos_++];
    if (peek() == '"') ++pos_;
    skipToSeparator();  // blanks up to the separator are not part of the text
    return text;
  }
  while (true) {
    const int c = peek();
    if (c < 0 || c == ',' || c == '\r') break;
    if (c != '\n') text += static_cast<char>(c);
    ++pos_;
  }
  skipToSeparator();
  return text;
}

double FieldReader::readNumber() {
  requireField();
  std::string token;
  while (true) {
    const int c = peek();
    if (c < 0 || c == ',' || c == '\r' || c == ' ') break;
    if (c != '\n') token += static_cast<char>(c);
    ++pos_;
  }
  // Blanks after the number up to the separator are skipped; anything else
  // there means the field was not a number.
  while (peek() == ' ' || peek() == '\n') ++pos_;
  const bool cleanEnd = peek() < 0 || peek() == ',' || peek() == '\r';
  skipToSeparator();
  if (token.empty() && cleanEnd) return 0;
  const auto number = parseLeadingNumber(token);
  if (!number || number->length != token.size() || !cleanEnd) {
    throw RuntimeError(ErrorCode::kTypeMismatch, "\"" + token + "\" in " + sourceName_ + " is not a number");
  }
  return number->value;
}

}  // namespace noctavel
