#include "output/print_screen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "output/bit_image.h"
#include "output/default_printer.h"
#include "output/lp_printer.h"
#include "output/file_printer.h"
#include "output/printer_target.h"
#include "printer_stream.h"
#include "screen/headless_backend.h"
#include "screen/script.h"
#include "shell/activities.h"
#include "shell/key_handlers.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::RecordingPrinter;

// F1 reaches the key traps as two characters, 0 and 59. The zero is built by count because a
// string made from a plain literal would end at it.
const std::string kF1Key = std::string(1, '\0') + static_cast<char>(59);

// The headless backend, remembering whether the pointer is shown.
class PointerWatch : public HeadlessBackend {
public:
  using HeadlessBackend::HeadlessBackend;
  // Keeps the last request. The flag starts false, so a test that expects true needs a call that
  // shows the pointer.
  void setPointerVisible(bool visible) override { pointerShown = visible; }
  bool pointerShown = false;
};

// The chart screen as the F1 trap finds it: 60 rows, F1 bound and enabled,
// Esc trapped, and a picture with every colour. It prints as the program
// does, with the error trap answering printer faults.
struct PrintRun {
  explicit PrintRun(const std::string& script,
                    std::unique_ptr<PrinterChannel> printer = std::make_unique<RecordingPrinter>())
      : backend(parseScript(script, "."), true, report), screen(backend),
        dir(testing::TestProgram::freshDataDir(std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "startup")),
        program(screen, WorkingDirectory(dir), std::move(printer), {"", ""}) {
    program.shell.printerName = "Epson compatible";
    screen.setTextRows(60);
    program.window.rowFactor = 1;
    installEscTraps(program);
    installActivities(program);
    screen.keyTraps().bind(kTrapF1, [this] { print(); });
    screen.keyTraps().enable(kTrapF1);
    drawKnownScreen();
  }
  ~PrintRun() { std::filesystem::remove_all(dir); }

  void print() { program.activities.printScreen(program); }

  // The bars start every 40 pixels and end 30 further on, so colour 5 fills columns 200 to 230 and
  // 231 to 239 stay background. The corner pixels come last, because the bar of colour 0 would
  // cover the one at 0,0.
  void drawKnownScreen() {
    screen.fillScreen(1);
    for (int colour = 0; colour < 16; ++colour) {
      screen.drawLine(40 * colour, 0, 40 * colour + 30, 479, colour, LineShape::FilledBox);
    }
    screen.drawCircle(310, 240, 100, 15);
    screen.drawLine(0, 479, 639, 0, 14);
    screen.setTextColour(15, 1);
    screen.printAt(30, 33, "Noctavel chart");  // under the box
    screen.setPixel(0, 0, 12);
    screen.setPixel(639, 479, 12);
  }

  // Valid only for a run built with the default printer. The cast is unchecked, so runs given a
  // makePrinter target must not use it.
  RecordingPrinter& printer() { return static_cast<RecordingPrinter&>(*program.printer); }
  bool f1Enabled() const { return program.screen.keyTraps().trapFor({kF1Key}) != 0; }

  std::ostringstream report;
  PointerWatch backend;
  Screen screen;
  std::filesystem::path dir;
  Program program;
};

// The whole job for a screen: the empty line, then the bit-image steps.
std::vector<Bytes> jobSteps(const Framebuffer& screen) {
  // The line end is a write of its own, which makes 83 steps in all: this one, the line spacing,
  // 80 passes of 8 screen columns (640 / 8) and the reset.
  std::vector<Bytes> steps = {{'\r', '\n'}};
  for (Bytes& step : bitImageSteps(screen)) steps.push_back(std::move(step));
  return steps;
}

// Joins the steps from index from up to, but not including, to. Passing steps.size() as skipped
// leaves nothing out, since no index reaches it.
Bytes joinedExcept(const std::vector<Bytes>& steps, size_t from, size_t to, size_t skipped) {
  Bytes out;
  for (size_t k = from; k < to && k < steps.size(); ++k) {
    if (k != skipped) out.insert(out.end(), steps[k].begin(), steps[k].end());
  }
  return out;
}

// Pixels and text cells are compared separately, since a box could vanish from the picture and
// still leave its words in the grid. Text rows count from 1.
void expectSameScreen(const Screen& before, const Screen& after) {
  EXPECT_TRUE(before.framebuffer().pixels() == after.framebuffer().pixels());
  for (int row = 1; row <= 60; ++row) EXPECT_EQ(before.textGrid().rowText(row), after.textGrid().rowText(row)) << row;
}

// A second screen holding the first one's picture, to compare with later.
struct ScreenCopy {
  explicit ScreenCopy(const Screen& screen) : backend({}, false, report), copy(backend) {
    copy.setTextRows(60);
    copy.putImage(0, 0, screen.getImage(0, 0, 639, 479), PutMode::Replace);
    copy.textGrid().restoreCells(screen.textGrid().saveCells(0, 0, 639, 479), 0, 0);
  }
  std::ostringstream report;
  HeadlessBackend backend;
  Screen copy;
};

TEST(PrintScreen, TheBoxAsksWithThePrinterName) {
  PrintRun run("expect 29 32 Print Screen on\nexpect 30 32 Epson compatible\nexpect 31 35 printer?\n"
               "expect 34 36 Yes/No\nexpect-pixel 240 200 3\nexpect-pixel 243 203 14\nexpect-pixel 242 278 14\n"
               "expect-pixel 239 199 1\nkey n\n");
  run.print();
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
}

TEST(PrintScreen, AnyKeyButYesRemovesTheBoxAndPrintsNothing) {
  for (const char* key : {"n", "Enter", "F1"}) {  // F1 is an ordinary key while the box is up
    PrintRun run(std::string("key ") + key + "\n");
    const ScreenCopy before(run.screen);
    run.screen.setTextColour(14, 3);
    run.print();
    EXPECT_TRUE(run.printer().received.empty()) << key;
    expectSameScreen(before.copy, run.screen);
    EXPECT_TRUE(run.f1Enabled()) << key;
    EXPECT_TRUE(run.backend.pointerShown) << key;
    EXPECT_EQ(run.screen.textBackground(), 1) << key;
  }
}

TEST(PrintScreen, YesPrintsTheScreenAsItStoodBeforeTheBox) {
  for (const char* key : {"y", "Y"}) {
    PrintRun run(std::string("key ") + key + "\n");
    const ScreenCopy before(run.screen);
    run.print();
    const std::vector<Bytes> steps = jobSteps(before.copy.framebuffer());
    EXPECT_EQ(run.printer().received, joinedExcept(steps, 0, steps.size(), steps.size())) << key;
    EXPECT_EQ(run.printer().writes, 83) << key;
    expectSameScreen(before.copy, run.screen);
    EXPECT_TRUE(run.f1Enabled()) << key;
    EXPECT_TRUE(run.backend.pointerShown) << key;
  }
}

TEST(PrintScreen, ThePrintReadsBackAsTheScreenTurnedClockwise) {
  PrintRun run("key y\n");
  const ScreenCopy before(run.screen);
  run.print();
  const PrintedPage page = decodePrinterStream(run.printer().received);
  constexpr int kTop = kDefaultLineSpacing / kUnitsPerDotRow;  // the opening empty line
  ASSERT_EQ(page.width, 480);
  ASSERT_EQ(page.height, kTop + 640);
  int mismatches = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Left edge of the screen along the top of the page, bottom edge down its left side.
      if (page.dot(479 - y, kTop + x) != printsAsDot(before.copy.pixel(x, y))) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(page.dot(479, kTop)) << "the red top-left pixel prints at the top right";
}

class PrinterFaultAtStep : public ::testing::TestWithParam<int> {};

TEST_P(PrinterFaultAtStep, AnyKeyGoesOnAfterTheFailedStep) {
  const int k = GetParam();
  PrintRun run("key y\nexpect 9 18 Printer problem\nexpect 14 18 Press <ESC> to abort printing now\nkey x\n");
  run.printer().failAtWrite = k;
  const ScreenCopy before(run.screen);
  run.print();
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  const std::vector<Bytes> steps = jobSteps(before.copy.framebuffer());
  EXPECT_EQ(run.printer().received, joinedExcept(steps, 0, steps.size(), static_cast<size_t>(k - 1)));
  expectSameScreen(before.copy, run.screen);
  EXPECT_TRUE(run.f1Enabled());
  EXPECT_TRUE(run.backend.pointerShown);
}

TEST_P(PrinterFaultAtStep, EscAbandonsThePrint) {
  const int k = GetParam();
  PrintRun run("key y\nexpect 9 18 Printer problem\nkey Esc\n");
  run.printer().failAtWrite = k;
  const ScreenCopy before(run.screen);
  run.print();
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  const std::vector<Bytes> steps = jobSteps(before.copy.framebuffer());
  EXPECT_EQ(run.printer().received, joinedExcept(steps, 0, static_cast<size_t>(k - 1), steps.size()));
  EXPECT_EQ(run.printer().writes, k);
  expectSameScreen(before.copy, run.screen);
  EXPECT_TRUE(run.f1Enabled());
  EXPECT_TRUE(run.backend.pointerShown);
  EXPECT_EQ(run.screen.textBackground(), 1);
  EXPECT_NE(run.program.screen.keyTraps().trapFor({"\x1b"}), 0) << "Esc is trapped again";
}

// 1 the empty line, 2 the line spacing, 3..82 the passes, 83 the reset.
INSTANTIATE_TEST_SUITE_P(Steps, PrinterFaultAtStep, ::testing::Values(1, 2, 3, 40, 82, 83));

TEST(PrintScreen, APrinterThatStaysDownIsReportedOncePerPrint) {
  // Each later step fails as well: after the one report the print is dropped.
  PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n");
  run.printer().failFromWrite = 1;
  const ScreenCopy before(run.screen);
  EXPECT_NO_THROW(run.print()) << "a second report would wait for a key the script does not have";
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  EXPECT_EQ(run.printer().writes, 2) << "the step after the report is tried, then the print is dropped";
  expectSameScreen(before.copy, run.screen);
  EXPECT_TRUE(run.f1Enabled());
}

// A scratch folder for printer targets.
using TargetDir = test_support::TempDir;

TEST(PrinterTargets, APrinterThatIsDownGivesOneReportAndTheProgramGoesOn) {
  TargetDir dir;
  const std::filesystem::path targets[] = {"/dev/full", dir.path(), dir.path() / "missing" / "printer.prn",
                                           dir.path() / "missing" / "page.pdf"};
  for (const std::filesystem::path& target : targets) {
    PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", makePrinter(target));
    const ScreenCopy before(run.screen);
    EXPECT_NO_THROW(run.print()) << target;
    EXPECT_EQ(run.backend.failures(), 0) << target << run.report.str();
    EXPECT_TRUE(run.backend.scriptUsedUp()) << target;
    expectSameScreen(before.copy, run.screen);
  }
}

// A printer nobody reads: a FIFO that no reader ever opens.
struct BlockedPrinterRun {
  explicit BlockedPrinterRun(const std::string& script) {
    const std::filesystem::path fifo = dir.path() / "printer.fifo";
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    run = std::make_unique<PrintRun>(script, makePrinter(fifo));
    const ScreenCopy before(run->screen);
    run->print();
    expectSameScreen(before.copy, run->screen);
  }
  TargetDir dir;
  std::unique_ptr<PrintRun> run;
};

TEST(PrinterTargets, APrinterThatDoesNotTakeTheBytesTimesOut) {
  // After the printer's few seconds the device-timeout report; Esc abandons.
  BlockedPrinterRun blocked("key y\nwait 5.5\nexpect 9 18 Printer problem\nkey Esc\n");
  EXPECT_EQ(blocked.run->backend.failures(), 0) << blocked.run->report.str();
  EXPECT_GE(blocked.run->backend.virtualMillis(), 5000);
  EXPECT_TRUE(blocked.run->f1Enabled());
}

TEST(PrinterTargets, EscWhileThePrinterMakesUsWaitAbandonsThePrint) {
  BlockedPrinterRun blocked("key y\nkey Esc\n");
  EXPECT_TRUE(blocked.run->backend.scriptUsedUp());
  EXPECT_LT(blocked.run->backend.virtualMillis(), 5000) << "given up before the printer timed out";
  EXPECT_NE(blocked.run->program.screen.keyTraps().trapFor({"\x1b"}), 0) << "Esc is trapped again";
}

TEST(PrinterTargets, EscAfterAResumedPrinterProblemStillAbandonsOnlyThePrint) {
  // The report window puts the Esc traps back: they must still give up the
  // print, not the activity.
  BlockedPrinterRun blocked("key y\nwait 5.5\nexpect 9 18 Printer problem\nkey Enter\nkey Esc\n");
  EXPECT_EQ(blocked.run->backend.failures(), 0) << blocked.run->report.str();
  EXPECT_TRUE(blocked.run->backend.scriptUsedUp());
  // The first timeout takes at least 5000 virtual milliseconds and a second full one would pass
  // 10000, so a lower figure means that Esc cut the second wait short.
  EXPECT_LT(blocked.run->backend.virtualMillis(), 10000) << "given up before the printer timed out again";
  EXPECT_TRUE(blocked.run->f1Enabled());
}

TEST(PrinterTargets, PageFilesHoldOnePageEachPrint) {
  TargetDir dir;
  struct Case {
    const char* name;
    std::string signature;
  };
  for (const Case& c : {Case{"chart.pdf", "%PDF-"}, Case{"chart.PNG", "\x89PNG\r\n"}}) {
    const std::filesystem::path file = dir.path() / c.name;
    PrintRun run("key y\nwait 0.1\nkey F1\nkey y\n", makePrinter(file));
    run.print();
    const std::string first = test_support::readText(file);
    run.screen.pollKey();  // F1 again: the trap prints a second time
    const std::string second = test_support::readText(file);
    EXPECT_TRUE(first.starts_with(c.signature)) << c.name;
    EXPECT_EQ(first.size(), second.size()) << c.name << ": the second print replaces the first";
    if (c.signature == "%PDF-") {
      EXPECT_NE(first.find("%%EOF"), std::string::npos);
    }
  }
}

// The files in a folder, by name.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Polls through the script's pause to its F1 and y: the trap prints a
// second time.
void printAgain(PrintRun& run) {
  for (int poll = 0; poll < 10000 && !run.backend.scriptUsedUp(); ++poll) run.screen.pollKey();
}

// printer.prn of the working directory is the program's own file: each print
// appends to what it held, through a new file renamed into place, so a link
// under its name is replaced and what it led to stays as it was.
TEST(PrinterTargets, TheWorkingDirectoryPrinterFileAppendsEachPrintWithoutFollowingALink) {
  TargetDir root;
  const std::filesystem::path work = root.path() / "work", outside = root.path() / "outside.txt";
  std::filesystem::create_directories(work);
  const std::filesystem::path file = work / "printer.prn";
  std::ofstream(outside, std::ios::binary) << "the user's own file";
  std::string job;
  {
    PrintRun run("key y\n", makeWorkingDirectoryPrinter(file));
    run.print();
    job = test_support::readText(file);
    std::filesystem::remove(file);
  }
  ASSERT_FALSE(job.empty());
  const struct {
    const char* name;
    std::function<void()> before;
    std::string kept;
  } cases[] = {
      {"no file yet", [] {}, ""},
      {"a file", [&] { std::ofstream(file, std::ios::binary) << "earlier prints"; }, "earlier prints"},
      {"a link", [&] { std::filesystem::create_symlink(outside, file); }, ""},
  };
  for (const auto& c : cases) {
    c.before();
    PrintRun run("key y\nwait 0.1\nkey F1\nkey y\n", makeWorkingDirectoryPrinter(file));
    run.print();
    EXPECT_TRUE(test_support::readText(file) == c.kept + job) << c.name;
    printAgain(run);
    EXPECT_TRUE(test_support::readText(file) == c.kept + job + job) << c.name;
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << c.name;
    EXPECT_EQ(test_support::readText(outside), "the user's own file") << c.name;
    EXPECT_EQ(filesIn(work), std::vector<std::string>{"printer.prn"}) << c.name << ": nothing left beside";
    std::filesystem::remove(file);
  }
}

// A link the user names with --printer still leads to the file it names.
TEST(PrinterTargets, ANamedLinkIsFollowedToItsFile) {
  TargetDir dir;
  for (const char* name : {"printer.prn", "chart.pdf"}) {
    const std::filesystem::path real = dir.path() / (std::string("real-") + name), link = dir.path() / name;
    std::ofstream(real, std::ios::binary) << "before";
    std::filesystem::create_symlink(real, link);
    PrintRun run("key y\n", makePrinter(link));
    run.print();
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
    const std::string printed = test_support::readText(real);
    EXPECT_GT(printed.size(), 1000u) << name;
    EXPECT_EQ(printed.starts_with("before"), std::string(name) == "printer.prn") << name << ": appended or replaced";
  }
}

// A disk that fills during a print (a file size limit stands in for it):
// one report, then the file holds the previous print and nothing is left
// beside it.
TEST(PrinterTargets, APrintThatDoesNotFitLeavesThePreviousOneWhole) {
  TargetDir dir;
  const struct {
    const char* name;
    PrinterFile kind;
  } cases[] = {{"chart.pdf", PrinterFile::Named}, {"chart.png", PrinterFile::Named},
               {"printer.prn", PrinterFile::Named}, {"printer.prn", PrinterFile::Owned}};
  for (const auto& c : cases) {
    const std::filesystem::path file = dir.path() / c.name;
    auto printer = [&] {
      return std::make_unique<FilePrinter>(file, pageFileFormat(file).value_or(PrintFormat::EpsonStream), c.kind);
    };
    {
      PrintRun run("key y\n", printer());
      run.print();
    }
    const std::string previous = test_support::readText(file);
    ASSERT_GT(previous.size(), 8192u) << c.name;
    PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", printer());
    ASSERT_NO_FATAL_FAILURE(test_support::withFileSizeLimit(4096, [&] { EXPECT_NO_THROW(run.print()) << c.name; }));
    EXPECT_EQ(run.backend.failures(), 0) << c.name << run.report.str();
    EXPECT_TRUE(run.backend.scriptUsedUp()) << c.name;
    EXPECT_TRUE(test_support::readText(file) == previous) << c.name;
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{c.name}) << c.name;
    std::filesystem::remove(file);
  }
}

TEST(PrinterTargets, AReadOnlyFolderIsAPrinterProblemAndGetsNoFile) {
  TargetDir dir;
  const std::filesystem::path folder = dir.path() / "read-only";
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(folder.c_str(), W_OK) == 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user may write to a read-only folder";
  }
  for (const char* name : {"chart.pdf", "chart.png", "printer.prn"}) {
    PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", makePrinter(folder / name));
    EXPECT_NO_THROW(run.print()) << name;
    EXPECT_EQ(run.backend.failures(), 0) << name << run.report.str();
    EXPECT_TRUE(filesIn(folder).empty()) << name;
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST(PrinterTargets, TheQueueGetsThePageThroughLp) {
  TargetDir dir;
  const std::filesystem::path bin = dir.path() / "bin";
  std::filesystem::create_directories(bin);
  {
    std::ofstream lp(bin / "lp");
    lp << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (dir.path() / "args").string() << "\"\ncat > \""
       << (dir.path() / "job").string() << "\"\n";
  }
  std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  {
    PrintRun run("key y\n", makePrinter("lp:Desk_Jet"));
    run.print();
    EXPECT_TRUE(run.backend.scriptUsedUp());
  }
  // Without lp anywhere: one report, and the program goes on.
  ::setenv("PATH", (dir.path() / "nothing").c_str(), 1);
  {
    PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", makePrinter("lp"));
    EXPECT_NO_THROW(run.print());
    EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  }
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(test_support::readText(dir.path() / "job").starts_with("%PDF-"));
  EXPECT_NE(test_support::readText(dir.path() / "args").find("-d\nDesk_Jet\n"), std::string::npos) << test_support::readText(dir.path() / "args");
}

// The rules for queue names apply after the lp: prefix, where an empty name, a leading dash or a
// space is refused. -odd.prn passes because it names a file.
TEST(PrinterTargets, QueueNamesLpWouldTakeForOptionsAreRefused) {
  for (const char* bad : {"lp:", "lp:-o", "lp:two words"}) EXPECT_TRUE(printerTargetProblem(bad)) << bad;
  for (const char* good : {"lp", "lp:Desk_Jet", "lp:office@server", "printer.prn", "-odd.prn"}) {
    EXPECT_FALSE(printerTargetProblem(good)) << good;
  }
}

// ---- The printer without --printer ----

std::optional<std::string> noQueue() { return std::nullopt; }

// Without a queue each print is the next free numbered page of the folder:
// the box names it, the information box says where it went, and no file
// under a number (a page, a file of the user's, a link) is ever replaced.
TEST(DefaultPrinter, WithoutAQueueEachPrintIsTheNextFreeNumberedPage) {
  TargetDir dir;
  const std::filesystem::path outside = dir.path() / "outside.txt";
  std::ofstream(outside) << "the user's own file";
  const std::filesystem::path work = dir.path() / "work";
  std::filesystem::create_directories(work);
  const struct {
    const char* name;
    std::function<void()> before;
    const char* first;
  } cases[] = {
      {"an empty folder", [] {}, "page-001.pdf"},
      {"a page of the user's", [&] { std::ofstream(work / "page-001.pdf") << "mine"; }, "page-002.pdf"},
      {"a link", [&] { std::filesystem::create_symlink(outside, work / "page-001.pdf"); }, "page-002.pdf"},
      {"a gap", [&] { std::ofstream(work / "page-002.pdf") << "mine"; }, "page-001.pdf"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    c.before();
    std::vector<std::string> before = filesIn(work);
    const std::string script = std::string("expect 29 32 Print Screen to\nexpect 30 32 ") + c.first + "?\nkey y\n";
    PrintRun run(script, makeDefaultPrinter(work, noQueue));
    run.print();
    EXPECT_EQ(run.screen.textGrid().rowText(48).substr(2, 25), std::string("  Printed to ") + c.first) << c.name;
    EXPECT_EQ(run.screen.textGrid().rowText(49).substr(2, 5 + work.string().size()), "  in " + work.string()) << c.name;
    EXPECT_EQ(run.backend.failures(), 0) << c.name << run.report.str();
    EXPECT_TRUE(run.backend.scriptUsedUp()) << c.name;
    EXPECT_TRUE(test_support::readText(work / c.first).starts_with("%PDF-")) << c.name;
    before.push_back(c.first);
    std::sort(before.begin(), before.end());
    EXPECT_EQ(filesIn(work), before) << c.name << ": one page more, nothing else";
    EXPECT_EQ(test_support::readText(outside), "the user's own file") << c.name;
  }
  // A second print takes the number after.
  PrintRun run("key y\nwait 0.1\nkey F1\nexpect 30 32 page-004.pdf?\nkey y\n", makeDefaultPrinter(work, noQueue));
  run.print();
  printAgain(run);
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  EXPECT_EQ(filesIn(work), (std::vector<std::string>{"page-001.pdf", "page-002.pdf", "page-003.pdf", "page-004.pdf"}));
}

TEST(DefaultPrinter, NumberedPageNames) {
  EXPECT_EQ(numberedPageName(1), "page-001.pdf");
  EXPECT_EQ(numberedPageName(42), "page-042.pdf");
  EXPECT_EQ(numberedPageName(1000), "page-1000.pdf");
}

// A folder that takes no page (read-only, or full part way: a file size
// limit stands in for the full disk): one report, the chart as it was, no
// page and nothing half-written, and nothing said of a page.
TEST(DefaultPrinter, AFolderThatTakesNoPageIsAPrinterProblemAndLeavesNothing) {
  TargetDir dir;
  const std::filesystem::path folder = dir.path() / "pages";
  std::filesystem::create_directories(folder);
  {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) != 0) {
      PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", makeDefaultPrinter(folder, noQueue));
      EXPECT_NO_THROW(run.print());
      EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
      EXPECT_NE(run.screen.textGrid().rowText(48).find("Noctavel"), 0u);
      EXPECT_EQ(run.screen.textGrid().rowText(48).find("Printed"), std::string::npos);
      EXPECT_TRUE(filesIn(folder).empty());
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  PrintRun run("key y\nexpect 9 18 Printer problem\nkey x\n", makeDefaultPrinter(folder, noQueue));
  const ScreenCopy before(run.screen);
  ASSERT_NO_FATAL_FAILURE(test_support::withFileSizeLimit(4096, [&] { EXPECT_NO_THROW(run.print()); }));
  EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
  expectSameScreen(before.copy, run.screen);
  EXPECT_TRUE(filesIn(folder).empty());
}

// A fake lp on the PATH: it records its arguments and the job, and exits
// with `status`.
struct FakeLp {
  FakeLp(const std::filesystem::path& dir, int status) : dir(dir) {
    std::filesystem::create_directories(dir / "bin");
    {
      std::ofstream lp(dir / "bin" / "lp");
      lp << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (dir / "args").string() << "\"\ncat > \"" << (dir / "job").string()
         << "\"\nexit " << status << "\n";
    }
    std::filesystem::permissions(dir / "bin" / "lp", std::filesystem::perms::owner_all);
    path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ((dir / "bin").string() + ":" + path).c_str(), 1);
  }
  ~FakeLp() { ::setenv("PATH", path.c_str(), 1); }
  std::filesystem::path dir;
  std::string path;
};

// With a queue the page goes to it through lp: the box names the queue in
// the classic question, the information box says so, and no page file is
// made. A queue that refuses the job is one report and nothing said.
TEST(DefaultPrinter, WithAQueueThePageGoesToItThroughLp) {
  TargetDir dir;
  const std::filesystem::path work = dir.path() / "work";
  std::filesystem::create_directories(work);
  auto office = [] { return std::optional<std::string>("Office_Laser"); };
  {
    FakeLp lp(dir.path() / "lp", 0);
    PrintRun run("expect 29 32 Print Screen on\nexpect 30 32 Office_Laser\nexpect 31 35 printer?\nkey y\n",
                 makeDefaultPrinter(work, office));
    run.print();
    EXPECT_EQ(run.screen.textGrid().rowText(48).substr(2, 34), "  Sent to the printer Office_Laser");
    EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
    EXPECT_TRUE(test_support::readText(lp.dir / "job").starts_with("%PDF-"));
    EXPECT_NE(test_support::readText(lp.dir / "args").find("-d\nOffice_Laser\n"), std::string::npos);
  }
  {
    // The report comes once lp has ended: its window takes the x.
    FakeLp lp(dir.path() / "refusing", 1);
    PrintRun run("key y\nkey x\n", makeDefaultPrinter(work, office));
    const ScreenCopy before(run.screen);
    EXPECT_NO_THROW(run.print());
    EXPECT_EQ(run.backend.failures(), 0) << run.report.str();
    EXPECT_TRUE(run.backend.scriptUsedUp());
    expectSameScreen(before.copy, run.screen);
  }
  EXPECT_TRUE(filesIn(work).empty());
}

// Where lp finds its default destination: LPDEST, then PRINTER, then
// lpstat's report; names lp would misread are no queue.
TEST(DefaultPrinter, TheSystemQueueIsFoundAsLpFindsIt) {
  const struct {
    const char* report;
    std::optional<std::string> queue;
  } reports[] = {
      {"system default destination: Office_Laser\n", "Office_Laser"},
      {"system default destination: desk@print-server\n", "desk@print-server"},
      {"scheduler is running\nsystem default destination: Desk\n", "Desk"},
      {"no system default destination\n", std::nullopt},
      {"lpstat: No destinations added.\n", std::nullopt},
      {"system default destination: -o\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& r : reports) EXPECT_EQ(lpstatDefaultQueue(r.report), r.queue) << r.report;

  const char* lpdest = std::getenv("LPDEST");
  const char* printer = std::getenv("PRINTER");
  const std::string savedLpdest = lpdest ? lpdest : "", savedPrinter = printer ? printer : "";
  ::setenv("LPDEST", "First", 1);
  ::setenv("PRINTER", "Second", 1);
  EXPECT_EQ(systemDefaultQueue(), std::optional<std::string>("First"));
  ::unsetenv("LPDEST");
  EXPECT_EQ(systemDefaultQueue(), std::optional<std::string>("Second"));
  ::setenv("PRINTER", "two words", 1);
  EXPECT_EQ(systemDefaultQueue(), std::nullopt);
  // Without either, lpstat says (here a fake one).
  ::unsetenv("PRINTER");
  {
    TargetDir dir;
    std::filesystem::create_directories(dir.path() / "bin");
    {
      std::ofstream lpstat(dir.path() / "bin" / "lpstat");
      lpstat << "#!/bin/sh\n[ \"$1\" = -d ] && [ \"$LC_ALL\" = C ] && echo 'system default destination: Hall'\n";
    }
    std::filesystem::permissions(dir.path() / "bin" / "lpstat", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ((dir.path() / "bin").string() + ":" + path).c_str(), 1);
    EXPECT_EQ(systemDefaultQueue(), std::optional<std::string>("Hall"));
    ::setenv("PATH", (dir.path() / "nothing").string().c_str(), 1);
    EXPECT_EQ(systemDefaultQueue(), std::nullopt);
    ::setenv("PATH", path.c_str(), 1);
  }
  if (lpdest) ::setenv("LPDEST", savedLpdest.c_str(), 1);
  if (printer) ::setenv("PRINTER", savedPrinter.c_str(), 1);
}

// A page file --printer names is asked for by its name, cut to the box.
TEST(PrintScreen, TheBoxNamesAPageFileTarget) {
  TargetDir dir;
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"chart.pdf", "chart.pdf?      "}, {"a-rather-long-chart-name.png", "..hart-name.png?"}};
  for (const auto& c : cases) {
    PrintRun run(std::string("expect 29 32 Print Screen to \nexpect 30 32 ") + c.shown + "\nexpect 34 36 Yes/No\nkey n\n",
                 makePrinter(dir.path() / c.name));
    run.print();
    EXPECT_EQ(run.backend.failures(), 0) << c.name << run.report.str();
  }
}

}  // namespace
}  // namespace noctavel
