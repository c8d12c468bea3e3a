/*
 * Turns a hand-written input script into a list of actions, each with its line number.
 * readScriptFile loads the text up to a size limit; parseScript cuts it into lines, and firstWord
 * parts the command from its arguments. A LineParser made for that line checks the arguments and
 * builds the action, except for the type command, which parseScript expands itself into one key a
 * character. The first bad line throws ScriptError, so a caller never gets a partial list.
 */
#include "screen/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "common/stream_prefix.h"
#include "screen/cp437.h"

namespace noctavel {

namespace {

// Special keys are two characters, a NUL and the scan code. The NUL needs the count constructor,
// because a "\0" literal would convert to an empty string.
std::string scanKey(int code) { return std::string(1, '\0') + static_cast<char>(code); }

const std::pair<std::string_view, int> kNamedScanCodes[] = {
    {"Up", 72}, {"Down", 80}, {"Left", 75}, {"Right", 77}, {"PgUp", 73}, {"PgDn", 81}, {"Home", 71}, {"End", 79},
};

// The number must fill the whole word: "12x", an empty word and "+5" all fail, the last because
// from_chars takes no plus sign.
template <typename T>
bool parseNumber(std::string_view word, T& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Splits off the first blank-separated word; rest keeps everything after the
// one blank that follows it.
std::string_view firstWord(std::string_view line, std::string_view& rest) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    rest = {};
    return line;
  }
  rest = line.substr(space + 1);
  return line.substr(0, space);
}

// Runs of blanks count as one separator here, unlike in firstWord. Only the blank separates, not
// the tab. The results are views into text.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    size_t end = pos;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > pos) out.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

// Parses the arguments of a single line; every error goes through fail, which adds the line
// number. It keeps a reference to baseDir, so it must not outlive the parseScript call that made
// it.
class LineParser {
public:
  LineParser(int line, const std::filesystem::path& baseDir) : line_(line), baseDir_(baseDir) {}

  ScriptAction parse(std::string_view command, std::string_view rest) {
    if (command == "key") return parseKey(rest);
    if (command == "move") {
      // args checks the count first, which is what lets point index the first two words without a
      // test.
      auto [x, y] = point(args(rest, 2, 2));
      return script::Move{x, y};
    }
    if (command == "click") return parseClick(rest);
    if (command == "wait") return parseWait(rest);
    if (command == "shot") return script::Shot{fileName(rest)};
    if (command == "text") return script::TextDump{fileName(rest)};
    if (command == "expect") return parseExpect(rest);
    if (command == "expect-pixel") {
      auto a = args(rest, 3, 3);
      auto [x, y] = point(a);
      return script::ExpectPixel{x, y, integer(a[2], 0, 15, "colour")};
    }
    fail("unknown command '" + std::string(command) + "'");
  }

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

private:
  ScriptAction parseKey(std::string_view rest) {
    std::string key = keyFromName(rest);
    if (key.empty()) {
      const std::string bytes = utf8ToCp437(rest);
      // Names come first, then any single character that code page 437 can hold. A result of "?"
      // is accepted only for a typed "?", so a replaced character is not taken for a question
      // mark.
      if (bytes.size() != 1 || (bytes == "?" && rest != "?")) fail("unknown key '" + std::string(rest) + "'");
      key = bytes;
    }
    return script::Key{KeyEvent{key}};
  }

  ScriptAction parseClick(std::string_view rest) {
    auto a = args(rest, 2, 3);
    auto [x, y] = point(a);
    // Buttons are separate bits, 1, 2 and 4; a click without a third word is a left click.
    int buttons = 1;
    if (a.size() == 3) {
      if (a[2] == "left") buttons = 1;
      else if (a[2] == "right") buttons = 2;
      else if (a[2] == "middle") buttons = 4;
      else fail("button must be left, right or middle, not '" + std::string(a[2]) + "'");
    }
    return script::Click{x, y, buttons};
  }

  ScriptAction parseWait(std::string_view rest) {
    auto a = args(rest, 1, 1);
    double seconds = 0;
    std::istringstream in{std::string(a[0])};
    // The eof test demands that the number end the word: "1.5" passes, "5s" does not. The limit is
    // one day.
    if (!(in >> seconds) || !in.eof() || !std::isfinite(seconds) || seconds < 0 || seconds > 86400) {
      fail("wait needs a number of seconds from 0 to 86400");
    }
    return script::Wait{seconds};
  }

  ScriptAction parseExpect(std::string_view rest) {
    std::string_view text;
    std::string_view rowWord = firstWord(rest, text);
    // firstWord copies its line argument, so text can be both source and rest. Blanks in the
    // expected text survive: "3 10  Hi" with two blanks before Hi gives row 3, column 10 and the
    // text " Hi". Two blanks before the column would leave an empty word, which integer refuses.
    std::string_view columnWord = firstWord(text, text);
    const int row = integer(rowWord, 1, 60, "row");
    const int column = integer(columnWord, 1, 80, "column");
    if (text.empty()) fail("expect needs ROW COL TEXT");
    return script::ExpectText{row, column, utf8ToCp437(text)};
  }

  std::vector<std::string_view> args(std::string_view rest, size_t min, size_t max) const {
    auto a = words(rest);
    if (a.size() < min || a.size() > max) fail("wrong number of arguments");
    return a;
  }

  std::pair<int, int> point(const std::vector<std::string_view>& a) const {
    return {integer(a[0], 0, 639, "x"), integer(a[1], 0, 479, "y")};
  }

  int integer(std::string_view word, int min, int max, const char* what) const {
    int value = 0;
    if (!parseNumber(word, value) || value < min || value > max) {
      fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
  }

  std::filesystem::path fileName(std::string_view rest) const {
    if (rest.empty()) fail("a file name is needed");
    // The whole rest is the name, blanks included. An absolute name replaces baseDir, as the path
    // operator / does.
    return baseDir_ / std::filesystem::path(std::string(rest));
  }

  int line_;
  const std::filesystem::path& baseDir_;
};

}  // namespace

// Names are case-sensitive. An empty result means "not a name", and parseKey then tries the text
// as a character, so "F" is the letter while "F11" is refused.
std::string keyFromName(std::string_view name) {
  if (name == "Enter") return "\r";
  if (name == "Esc") return "\x1b";
  if (name == "Backspace") return "\b";
  if (name == "Tab") return "\t";
  if (name == "Space") return " ";
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    // The function keys have consecutive codes: F1 gives 59 and F10 gives 68.
    if (parseNumber(name.substr(1), n) && n >= 1 && n <= 10) return scanKey(58 + n);
  }
  for (auto [keyName, code] : kNamedScanCodes) {
    if (name == keyName) return scanKey(code);
  }
  return "";
}

std::string readScriptFile(const std::filesystem::path& file) {
  std::error_code error;
  // Tested first because on some systems a directory opens like a file and fails only when read.
  // An error from the test itself is ignored; opening the file then reports the problem.
  if (std::filesystem::is_directory(file, error)) throw ScriptError(0, file.string() + " is a directory");
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw ScriptError(0, "cannot read " + file.string());
  // A script is typed by hand: one beyond the limit (or /dev/zero) is a
  // mistake, not a script to hold in memory.
  std::string content = readStreamPrefix(in, kMaxScriptBytes + 1);
  if (in.bad()) throw ScriptError(0, "cannot read " + file.string());
  // The read asks for one byte more than the limit, which tells a script of exactly the limit from
  // a longer one.
  if (content.size() > kMaxScriptBytes) throw ScriptError(0, file.string() + " is longer than a script can be (16 MiB)");
  return content;
}

std::vector<ScriptCommand> parseScript(std::string_view content, const std::filesystem::path& baseDir) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  size_t pos = 0;
  // pos ends one past the size, which stops the loop; the <= also lets a last line without a
  // newline through.
  while (pos <= content.size()) {
    size_t end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines and comments are skipped, so the numbers match those in an
    // editor.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A # starts a comment only in the first column. A line of blanks is not empty and fails as an
    // unknown command.
    if (line.empty() || line[0] == '#') continue;
    std::string_view rest;
    std::string_view command = firstWord(line, rest);
    LineParser parser(lineNumber, baseDir);
    if (command == "type") {
      if (rest.empty()) parser.fail("type needs a text");
      // Converted before splitting, so an accented letter of several UTF-8 bytes is one key. All
      // the keys share the line number.
      for (char c : utf8ToCp437(rest)) commands.push_back({lineNumber, script::Key{KeyEvent{std::string(1, c)}}});
      continue;
    }
    commands.push_back({lineNumber, parser.parse(command, rest)});
  }
  return commands;
}

}  // namespace noctavel
