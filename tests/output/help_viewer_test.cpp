#include "output/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "common/errors.h"
#include "common/text_case.h"
#include "output/help_pages.h"
#include "output/help_text.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using testing::TestProgram;

// These keys are a zero byte and a second character. The length must be given, as a plain C string
// would end at the zero and leave the key empty.
const std::string kF7("\0A", 2);
const std::string kUp("\0H", 2), kDown("\0P", 2), kPgUp("\0I", 2), kPgDn("\0Q", 2), kF1("\0;", 2);

// "L001" to "Lnnn": every line says its number, in the same width (at
// least three digits).
std::string numberedLines(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    std::string number = std::to_string(n);
    text += "L" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number + "\r\n";
  }
  return text;
}

// Builds the script checks for one full page, ten lines on rows 12 to 21: page(148) expects L148
// on row 12 and L157 on row 21.
std::string page(int first) {
  std::string checks;
  for (int n = first; n < first + 10; ++n) {
    std::string number = std::to_string(n);
    checks += "expect " + std::to_string(12 + n - first) + " 18 L" + std::string(3 - number.size(), '0') + number + "\n";
  }
  return checks;
}

// Each row is compared with 47 blanks, the full line width, so text left over from an earlier page
// fails the check.
const std::string kBlankPage = [] {
  std::string checks;
  for (int row = 12; row <= 21; ++row) checks += "expect " + std::to_string(row) + " 18 " + std::string(47, ' ') + "\n";
  return checks;
}();

// The help window over the chart screen's 60-row grid.
struct Help : TestProgram {
  explicit Help(const std::string& script, const std::string& helpText = numberedLines(328)) : TestProgram(script) {
    program.window.rowFactor = 1;
    screen.screen.setTextRows(60);
    std::ofstream(dir / "Help.txt", std::ios::binary) << helpText;
  }
  // The help window as the "?" key opens it.
  void show() { showHelp({program.screen, program.window, program.saveUnder}, program.directory, program.shell.pointer); }
  void expectScriptDone() {
    EXPECT_EQ(screen.backend.failures(), 0) << screen.report.str();
    EXPECT_TRUE(screen.backend.scriptUsedUp());
  }
};

TEST(HelpRegions, ThePointerChoosesTheFirstLine) {
  // The points sit on the inclusive corners of each region and just outside them, so a border
  // moved by one pixel shows.
  struct Case {
    int x, y, line;
  } cases[] = {
      {391, 0, 250},   {500, 199, 250}, {391, 200, 263}, {589, 399, 263},  // telescope views
      {0, 0, 1},       {349, 339, 1},   {350, 100, 41},  {349, 340, 41},   // main chart and the gap beside it
      {6, 361, 39},    {409, 454, 39},  {5, 400, 41},                      // information box
      {0, 456, 96},    {554, 479, 96},  {555, 470, 41},                    // legend bar
      {416, 416, 108}, {480, 434, 108}, {416, 436, 148}, {480, 449, 148},  // Scopes, Plot
      {483, 416, 158}, {539, 434, 158}, {483, 436, 229}, {539, 449, 229},  // Search, Sky
      {416, 435, 41},  {481, 440, 41},                                     // between the buttons
      {556, 461, 245}, {629, 479, 245}, {630, 470, 41},                    // REPLOT
      {586, 0, 284},   {589, 39, 284},  {639, 20, 284},  // finder value box, over the finder view too
      {586, 191, 291}, {639, 229, 291}, {588, 210, 291},
      {591, 311, 298}, {639, 399, 298}, {589, 350, 263}, {590, 350, 41},  // star-size legend, the main view
      {590, 440, 41},                                     // the Exit box has no section
  };
  // The 40 is the number of text lines. A pointer over no section gives 41, one past the end,
  // which shows as a blank page.
  for (const Case& c : cases) EXPECT_EQ(helpStartLine(c.x, c.y, 40), c.line) << c.x << ", " << c.y;
}

TEST(HelpPaging, KeysMoveThePageAndF7Closes) {
  constexpr int last = HelpText::kMaxLines;
  struct Case {
    int start;
    std::string key;
    std::optional<int> next;
  } cases[] = {
      {148, "a", 158},   {148, " ", 158},    {148, "\r", 158}, {148, kDown, 149}, {148, kUp, 147},
      {148, kPgDn, 157}, {148, kPgUp, 139},  {148, kF1, 158},  {148, kF7, std::nullopt},
      {1, kUp, 1},       {5, kPgUp, 1},      {last - 5, "x", last + 1},  {last + 1, kDown, last + 1}, {last + 1, kUp, last},
  };
  for (const Case& c : cases) EXPECT_EQ(nextHelpPageStart(c.start, c.key), c.next) << c.start << " " << c.key.size();
}

TEST(HelpText, ReadsLinesWithoutTheirEndsAndCutsThemToTheWindow) {
  // A line feed ends a line, together with a carriage return before it; a lone carriage return
  // stays in the text. A final line end adds no empty line, and 60 characters are cut to 47.
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"\r\n\r\nthree\r\n", {"", "", "three"}},
      {"a\rb\r\n", {"a\rb"}},
      {std::string(60, 'x') + "\r\nnext\r\n", {std::string(47, 'x'), "next"}},
      {std::string(47, 'x') + "\r\n", {std::string(47, 'x')}},
      {"", {}},
  };
  TestProgram t;
  for (const Case& c : cases) {
    std::ofstream(t.dir / "Help.txt", std::ios::binary | std::ios::trunc) << c.content;
    const HelpText text = HelpText::fromFile(t.dir / "Help.txt");
    ASSERT_EQ(text.lineCount(), static_cast<int>(c.lines.size())) << c.content;
    for (int n = 1; n <= text.lineCount(); ++n) EXPECT_EQ(text.line(n), c.lines[n - 1]) << c.content;
    // Lines outside the text are empty instead of an error, which lets the viewer page past the
    // end.
    EXPECT_EQ(text.line(0), "");
    EXPECT_EQ(text.line(text.lineCount() + 1), "");
  }
}

TEST(HelpText, KeepsTheFirstThousandLines) {
  TestProgram t;
  std::ofstream(t.dir / "Help.txt", std::ios::binary) << numberedLines(1100);
  const HelpText text = HelpText::fromFile(t.dir / "Help.txt");
  EXPECT_EQ(text.lineCount(), 1000);
  EXPECT_EQ(text.line(1000), "L1000");
  EXPECT_EQ(text.line(1001), "");
}

// Like the other text files, a help file longer than any real one is
// reported as corrupt without being read: a huge file (sparse here, so it
// costs no disk) must not keep "?" busy.
TEST(HelpText, AFileLongerThanTheLimitIsACorruptFileNotARead) {
  TestProgram t;
  const std::filesystem::path file = t.dir / "Help.txt";
  EXPECT_LT(std::filesystem::file_size(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / "Help.txt") * 8,
            HelpText::kMaxFileBytes)
      << "the limit stands well above the shipped text";
  const struct {
    std::uintmax_t size;
    int error;
  } cases[] = {
      {HelpText::kMaxFileBytes, 0},
      {HelpText::kMaxFileBytes + 1, ErrorCode::kCorruptFile},
      {std::uintmax_t{4} << 30, ErrorCode::kCorruptFile},  // 4 GiB without a line end
  };
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "THE MAIN CHART\r\n";
    std::filesystem::resize_file(file, c.size);
    int error = 0;
    try {
      const HelpText text = HelpText::fromFile(file);
      EXPECT_EQ(text.line(1), "THE MAIN CHART") << c.size;
    } catch (const RuntimeError& e) {
      error = e.code();
    }
    EXPECT_EQ(error, c.error) << c.size;
  }
}

TEST(HelpText, EverySectionOfTheShippedTextStartsAtItsLine) {
  const HelpText text = HelpText::fromFile(std::filesystem::path(NOCTAVEL_TEST_DATA_DIR) / "Help.txt");
  // One point inside each region that has a section.
  const std::pair<int, int> pointers[] = {{450, 100}, {450, 300}, {100, 100}, {200, 400}, {200, 470},
                                          {450, 425}, {450, 440}, {500, 425}, {500, 440}, {600, 470},
                                          {600, 20},  {600, 210}, {600, 350}};
  for (auto [x, y] : pointers) {
    const int first = helpStartLine(x, y, text.lineCount());
    const std::string& heading = text.line(first);
    EXPECT_FALSE(heading.empty()) << x << ", " << y << ": line " << first;
    EXPECT_EQ(heading, upperCase(heading)) << "a section heading at line " << first;
    EXPECT_EQ(text.line(first - 1), "") << "a blank line ends the section before line " << first;
  }
}

TEST(HelpViewer, OpensAtTheSectionUnderThePointerAndPages) {
  struct Case {
    std::string key;
    int nextPage;
  } cases[] = {{"key a", 158}, {"key Down", 149}, {"key PgDn", 157}, {"key Up", 147}, {"key PgUp", 139}};
  for (const Case& c : cases) {
    Help t("move 450 440\n"
           "expect 10 34 Noctavel Help\nexpect 23 18 Press <F7> to exit, any other key to continue\n" +
           page(148) + c.key + "\n" + page(c.nextPage) + "key F7\n");
    t.program.screen.setTextColour(3, 4);
    t.show();
    t.expectScriptDone();
    EXPECT_EQ(t.program.screen.textForeground(), 14);
    EXPECT_EQ(t.program.screen.textBackground(), 1);
  }
}

TEST(HelpViewer, NoRegionOrAShortFileShowsBlankPages) {
  // The Exit box has no section; a 100-line file runs out after ten pages.
  Help exitBox("move 590 440\n" + kBlankPage + "key F7\n");
  exitBox.show();
  exitBox.expectScriptDone();

  std::string script = "move 100 100\n" + page(1);
  for (int k = 0; k < 10; ++k) script += "key Space\n";
  Help shortFile(script + kBlankPage + "key F7\n", numberedLines(100));
  shortFile.show();
  shortFile.expectScriptDone();

  Help empty("move 450 440\n" + kBlankPage + "key F7\n", "");
  empty.show();
  empty.expectScriptDone();
}

TEST(HelpViewer, F7PutsBackExactlyTheScreenUnderTheWindow) {
  Help t("move 450 100\nkey x\nkey F7\n");
  Screen& screen = t.program.screen;
  for (int y = 0; y < 480; y += 3) screen.drawLine(0, y, 639, y, y % 16);
  screen.setTextColour(15, 2);
  screen.printAt(15, 20, "chart text under the window");
  const std::vector<std::uint8_t> pixels = screen.framebuffer().pixels();
  const std::string text = t.screen.textAt(15, 20, 27);
  t.show();
  EXPECT_TRUE(screen.framebuffer().pixels() == pixels);
  EXPECT_EQ(t.screen.textAt(15, 20, 27), text);
  EXPECT_TRUE(std::filesystem::exists(t.program.saveUnder.fileOf("help.rbg")));
  t.expectScriptDone();
}

TEST(HelpViewer, AMissingHelpFileIsTheFileNotFoundErrorBeforeAnythingIsDrawn) {
  Help t("");
  std::filesystem::remove(t.dir / "Help.txt");
  const std::vector<std::uint8_t> pixels = t.program.screen.framebuffer().pixels();
  try {
    t.show();
    FAIL() << "no error without Help.txt";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kFileNotFound);
  }
  EXPECT_TRUE(t.program.screen.framebuffer().pixels() == pixels);
  EXPECT_FALSE(std::filesystem::exists(t.program.saveUnder.fileOf("help.rbg")));
}

TEST(HelpViewer, FindsTheHelpFileInAnyLetterCase) {
  Help t("move 100 100\n" + page(1) + "key F7\n");
  std::filesystem::rename(t.dir / "Help.txt", t.dir / "HELP.TXT");
  t.show();
  t.expectScriptDone();
}

}  // namespace
}  // namespace noctavel
