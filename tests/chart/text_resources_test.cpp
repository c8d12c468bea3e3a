// The shipped text files: the help text and the default telescope set-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scopes/scope_setup.h"
#include "star_file_writer.h"

namespace noctavel {
namespace {

std::filesystem::path dataFile(const char* name) { return std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / name; }

// The file's lines; false when a line does not end in CR LF.
bool crlfLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
  // Works on the raw bytes, so no newline translation can hide a lone CR or LF.
  const std::vector<std::uint8_t> bytes = test_support::readBytes(file);
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else if (bytes[i] == '\r' || bytes[i] == '\n') {
      return false;
    } else {
      line += static_cast<char>(bytes[i]);
    }
  }
  // Text after the last CR LF also fails, so a file with any text must end with one. An empty file
  // passes with no lines. On false, the lines found so far stay in the vector.
  return line.empty();
}

TEST(HelpText, FitsTheHelpWindow) {
  std::vector<std::string> lines;
  ASSERT_TRUE(crlfLines(dataFile("Help.txt"), lines));
  EXPECT_LE(lines.size(), 1000u);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    EXPECT_LE(lines[n].size(), 47u) << "line " << n + 1;
    for (char c : lines[n]) EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << n + 1;
  }
}

TEST(HelpText, EachSectionStartsAtTheLineItsScreenRegionOpens) {
  // Line numbers count from 1, so the heading at 39 is lines[38] and the blank line before it
  // lines[37]. Adding or removing a help line moves all headings below it, and this table must
  // then change together with the lines at which the screen regions open the help.
  const struct {
    std::size_t line;
    const char* heading;
  } sections[] = {
      {1, "THE MAIN CHART"},
      {39, "THE INFORMATION BOX"},
      {96, "THE LEGEND BAR"},
      {108, "SCOPES: DESCRIBING YOUR INSTRUMENTS"},
      {148, "PLOT: A NEW CHART CENTRE"},
      {158, "SEARCH: FINDING OBJECTS AND STARS"},
      {229, "SKY: PICKING A CENTRE ON THE WHOLE SKY"},
      {245, "REPLOT"},
      {250, "THE FINDER VIEW"},
      {263, "THE MAIN-TELESCOPE VIEW"},
      {284, "FINDER SETTINGS"},
      {291, "MAIN-TELESCOPE SETTINGS"},
      {298, "STAR SIZES"},
  };
  std::vector<std::string> lines;
  ASSERT_TRUE(crlfLines(dataFile("Help.txt"), lines));
  for (const auto& section : sections) {
    // Stops the test before a short file is indexed past its end.
    ASSERT_GE(lines.size(), section.line);
    EXPECT_EQ(lines[section.line - 1], section.heading);
    // Each section ends with a blank line before the next heading.
    if (section.line > 1) {
      EXPECT_EQ(lines[section.line - 2], "") << "before " << section.heading;
    }
  }
}

TEST(DefaultScopeSetup, HoldsSixCrLfLinesOfAFinderAndASmallTelescope) {
  std::vector<std::string> lines;
  ASSERT_TRUE(crlfLines(dataFile("scopes.sav"), lines));
  // The blanks round 8 and 10 are part of the file, and loading must still turn them into plain
  // numbers, as the checks below show.
  EXPECT_EQ(lines, (std::vector<std::string>{"5", "ir", " 8 ", "1", "r", " 10 "}));

  ScopeSetup setup;
  loadScopeSetup(dataFile("scopes.sav"), setup);
  EXPECT_EQ(setup.finderField, "5");
  EXPECT_EQ(setup.finderOrientation, "ir");
  EXPECT_FLOAT_EQ(setup.finderMagLimit, 8.0f);
  EXPECT_EQ(setup.mainField, "1");
  EXPECT_EQ(setup.mainOrientation, "r");
  EXPECT_FLOAT_EQ(setup.mainMagLimit, 10.0f);
}

}  // namespace
}  // namespace noctavel
