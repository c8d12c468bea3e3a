// The program's own list of options and keys against the command-line
// parser and the README: an option or key added to one and not the others
// fails here.
#include "shell/usage_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace noctavel {
namespace {

std::string readme() {
  std::ifstream in(NOCTAVEL_README);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of the README from the heading `heading` to the next heading.
std::vector<std::string> section(const std::string& text, const std::string& heading) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#")) {
      if (inside) break;
      inside = line == heading;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// The first cell of each row of the first table from the line starting
// with `lead` on (the header and rule rows left out).
std::vector<std::string> firstCells(const std::vector<std::string>& lines, const std::string& lead) {
  std::vector<std::string> cells;
  bool after = false, inTable = false;
  int row = 0;
  for (const std::string& line : lines) {
    after = after || line.starts_with(lead);
    if (!after) continue;
    if (!line.starts_with("|")) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (row++ < 2) continue;
    cells.push_back(line.substr(1, line.find('|', 1) - 1));
  }
  return cells;
}

std::set<std::string> tokens(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
  return found;
}

TEST(UsageText, TheReadmeListsEveryOptionOfTheProgramAndNoOther) {
  std::set<std::string> listed;
  for (const std::string& cell : firstCells(section(readme(), "## Command line"), "| option")) {
    for (const std::string& option : tokens(cell, std::regex("(--[a-z-]+)"))) listed.insert(option);
  }
  std::set<std::string> options;
  for (const UsageOption& option : usageOptions()) options.insert(option.name);
  EXPECT_EQ(listed, options);
}

TEST(UsageText, TheReadmeShowsTheUsageLines) {
  std::string block;
  bool inBlock = false;
  for (const std::string& line : section(readme(), "## Command line")) {
    if (line.starts_with("```")) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock) block += std::regex_replace(line, std::regex("±"), "+-") + "\n";
  }
  std::istringstream usage(kUsage);
  for (std::string line; std::getline(usage, line);) {
    line = std::regex_replace(line, std::regex("^(usage: )?\\s*"), "");
    EXPECT_NE(block.find(line), std::string::npos) << line;
  }
}

TEST(UsageText, TheReadmeListsEveryKeyOfTheChartAndNoOther) {
  // Keys in backticks, or the named keys, in the first column; the rows of
  // clicks and buttons have neither.
  const std::regex key("`([^`]+)`|\\b(F[0-9]+|Esc|PgUp|PgDn)\\b");
  std::set<std::string> listed;
  for (const std::string& cell : firstCells(section(readme(), "## The first evening"), "The mouse and keys")) {
    for (std::sregex_iterator it(cell.begin(), cell.end(), key), end; it != end; ++it) {
      listed.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
  }
  std::set<std::string> keys;
  for (const UsageKey& entry : usageKeys()) {
    std::istringstream names(entry.keys);
    for (std::string name; names >> name;) keys.insert(name);
  }
  EXPECT_EQ(listed, keys);
}

TEST(UsageText, HelpAndVersionAskForNothingElse) {
  const struct {
    std::vector<const char*> args;
    bool help, version;
  } cases[] = {
      {{"noctavel", "--help"}, true, false},
      {{"noctavel", "--version"}, false, true},
      {{"noctavel", "--scale", "9", "--help"}, true, false},
      {{"noctavel", "--bogus", "--version"}, false, true},
  };
  for (const auto& c : cases) {
    const auto parsed = parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << c.args[1];
    EXPECT_EQ(std::get<CommandLine>(parsed).help, c.help);
    EXPECT_EQ(std::get<CommandLine>(parsed).version, c.version);
  }
  const std::string help = helpText();
  EXPECT_TRUE(help.starts_with(kUsage));
  for (const UsageOption& option : usageOptions()) EXPECT_NE(help.find(std::string("  ") + option.name), std::string::npos);
  EXPECT_EQ(versionText("1.0.0"), "noctavel 1.0.0\n");
}

}  // namespace
}  // namespace noctavel
