// write-manpage TEMPLATE OUTPUT VERSION: the manual page, from its template
// and the program's own list of options and keys (src/shell/usage_text), so
// that the page and --help cannot disagree. The template's lines @SYNOPSIS@,
// @OPTIONS@ and @KEYS@ are replaced by those lists, @VERSION@ anywhere by
// the version.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/usage_text.h"

namespace {

using namespace noctavel;

// Text as roff reads it literally: backslashes and hyphens escaped, a line
// that would start with a control character guarded.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string synopsis() {
  std::string out = ".nf\n";
  std::istringstream lines(kUsage);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("usage: ")) line = "       " + line.substr(7);
    out += roff(line.substr(7)) + "\n";
  }
  return out + ".fi\n";
}

std::string options() {
  std::string out;
  for (const UsageOption& option : usageOptions()) {
    if (*option.value) {
      out += ".TP\n.BI \"" + roff(option.name) + " \" \"" + roff(option.value) + "\"\n";
    } else {
      out += ".TP\n.B " + roff(option.name) + "\n";
    }
    out += roff(option.meaning) + "\n";
  }
  return out;
}

std::string keys() {
  std::string out;
  for (const UsageKey& key : usageKeys()) out += ".TP\n.B " + roff(key.keys) + "\n" + roff(key.meaning) + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: write-manpage TEMPLATE OUTPUT VERSION\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "write-manpage: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string version = argv[3];
  std::string page;
  for (std::string line; std::getline(in, line);) {
    if (line == "@SYNOPSIS@") {
      page += synopsis();
    } else if (line == "@OPTIONS@") {
      page += options();
    } else if (line == "@KEYS@") {
      page += keys();
    } else {
      for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, version);
      page += line + "\n";
    }
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::cerr << "write-manpage: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
