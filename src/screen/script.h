#pragma once
// The headless input script: one command a line (see README.md).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/backend.h"

namespace noctavel {

namespace script {
struct Key { KeyEvent event; };
struct Move { int x, y; };
struct Click { int x, y, buttons; };
struct Wait { double seconds; };
struct Shot { std::filesystem::path file; };
struct TextDump { std::filesystem::path file; };
struct ExpectText { int row, column; std::string text; };  // text in code page 437
struct ExpectPixel { int x, y, colour; };
}  // namespace script

using ScriptAction = std::variant<script::Key, script::Move, script::Click, script::Wait, script::Shot,
                                  script::TextDump, script::ExpectText, script::ExpectPixel>;

struct ScriptCommand {
  int line = 0;
  ScriptAction action;
};

// A script line that cannot be understood.
class ScriptError : public std::runtime_error {
public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("script line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

private:
  int line_;
};

// Parses a whole script; file names are taken relative to baseDir.
std::vector<ScriptCommand> parseScript(std::string_view content, const std::filesystem::path& baseDir);

// The text of a script file; a directory, a file that cannot be read or one
// longer than kMaxScriptBytes is a ScriptError (line 0).
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
std::string readScriptFile(const std::filesystem::path& file);

// The key text of a key name ("Enter", "F1", "a", ...), or "" for none.
std::string keyFromName(std::string_view name);

}  // namespace noctavel
