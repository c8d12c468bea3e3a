#include "chart/sky_picker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/errors.h"
#include "scopes/memory_image.h"
#include "screen/headless_backend.h"
#include "screen/script.h"
#include "shell/chart_parts.h"
#include "shell/key_handlers.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

// The headless backend, remembering whether the pointer is shown.
class PointerWatch : public HeadlessBackend {
public:
  using HeadlessBackend::HeadlessBackend;
  // Records the request without passing it on to HeadlessBackend, so the flag holds whatever the
  // picker asked for last.
  void setPointerVisible(bool visible) override { pointerShown = visible; }
  bool pointerShown = false;
};

// Distinct patterns for the two halves, so their placement shows.
int topColour(int x, int y) { return (x * 7 + y * 3) % 16; }
// At equal coordinates the two patterns differ by 2x - 8y - 1, which is odd and so never a
// multiple of 16. A half drawn in the other's place therefore mismatches at every pixel.
int bottomColour(int x, int y) { return (x * 5 + y * 11 + 1) % 16; }

ImageBlock pattern(int width, int height, int (*colour)(int, int)) {
  ImageBlock block{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // Pixels are stored row by row, so (x, y) sits at y * width + x. The cast to size_t comes
    // first to keep the product out of int arithmetic.
    for (int x = 0; x < width; ++x) block.pixels[static_cast<size_t>(y) * width + x] = static_cast<std::uint8_t>(colour(x, y));
  }
  return block;
}

struct PickerRun {
  explicit PickerRun(const std::string& script)
      : backend(parseScript(script, "."), true, report), screen(backend),
        dir(testing::TestProgram::freshDataDir(std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "startup")),
        program(screen, WorkingDirectory(dir), std::make_unique<testing::RecordingPrinter>(), {"", ""}) {
    // The picker loads these two files when it is called, not when the program is built, so a test
    // may still delete or replace one after constructing the run.
    writeMemoryImage(dir / "GRAPHIC5.GRP", pattern(640, 200, topColour));
    writeMemoryImage(dir / "GRAPHIC6.GRP", pattern(640, 200, bottomColour));
    program.shell.pointer = {0, 510, 440};  // where the Sky button was clicked
  }
  ~PickerRun() { std::filesystem::remove_all(dir); }

  std::string textAt(int row, int column, size_t length) const {
    std::string out;
    // Narrowing to char lets cells above 127 compare equal to the hex escapes in the expected
    // strings.
    for (size_t i = 0; i < length; ++i) out += static_cast<char>(screen.textGrid().cell(row, column + static_cast<int>(i)).ch);
    return out;
  }

  // Members are built in this order and each needs those above it: the backend writes to report,
  // screen uses backend, and program uses screen and dir. Reordering them would hand a constructor
  // an object that does not exist yet.
  std::ostringstream report;
  PointerWatch backend;
  Screen screen;
  std::filesystem::path dir;
  Program program;
};

TEST(SkyPickerRounding, WholeHoursAndTruncatedDeclinations) {
  // Hours round to the nearest whole one and may reach 24 without wrapping to 0. Declinations are
  // cut towards zero: to tenths beyond 75 degrees either side (77.38 gives 77.3), otherwise to
  // tens, so exactly 75 gives 70 and -9.9 gives 0.
  const struct {
    double ra, dec;
    double hour;
    float roundedDec;
  } cases[] = {
      {12.0, 90.0, 12, 90.0f},     {11.5, 45.0, 12, 40.0f},   {12.5, 36.0, 12, 30.0f},  // halves to even
      {13.4, -43.7, 13, -40.0f},   {0.2, 77.38, 0, 77.3f},    {23.6, -77.38, 24, -77.3f},
      {6.0, 75.0, 6, 70.0f},       {6.0, -9.9, 6, 0.0f},      {6.0, -90.0, 6, -90.0f},
  };
  for (const auto& c : cases) {
    const PickedCentre centre = roundPickedPosition({c.ra, c.dec});
    EXPECT_EQ(centre.hour, c.hour) << c.ra;
    EXPECT_EQ(centre.dec, c.roundedDec) << c.dec;
  }
}

// A pointer resting on one pixel, then a left click there.
struct PointedCase {
  int x, y;
  // The hour read less one, left negative for 0 h instead of wrapping to 23. 13 h is the exception
  // and gives 12.0001, not 12.
  double chartRa;
  float chartDec;
  const char* raReadout;   // row 55 from column 5
  const char* decReadout;  // row 55 from column 20
};

class SkyPickerPointing : public ::testing::TestWithParam<PointedCase> {};

TEST_P(SkyPickerPointing, SetsTheCentreAnHourWestOfTheReadHour) {
  const PointedCase& c = GetParam();
  PickerRun run("move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nclick " + std::to_string(c.x) + " " +
                std::to_string(c.y) + "\n");
  pickSkyCentre(skyPickerInputsOf(run.program));
  EXPECT_EQ(run.program.chart.chartRa, c.chartRa);
  EXPECT_EQ(run.program.chart.chartRaDrawn, c.chartRa);
  EXPECT_EQ(run.program.chart.chartDec, c.chartDec);
  EXPECT_EQ(run.program.requests.plotWithoutPrompt, 1);
  EXPECT_EQ(run.textAt(55, 5, std::string(c.raReadout).size()), c.raReadout);
  EXPECT_EQ(run.textAt(55, 20, std::string(c.decReadout).size()), c.decReadout);
}

// The cases fit poles at (160, 200) and (480, 200) with 160 pixels for 90 degrees. For x = 134 the
// distance is 26 pixels, or 14.625 degrees, so the declination is 75.375 and reads 75.3. At (80,
// 200) it is 45, cut to 40. Hours run opposite ways: 12 h lies right of the north pole but left of
// the south pole.
INSTANTIATE_TEST_SUITE_P(
    Maps, SkyPickerPointing,
    ::testing::Values(PointedCase{160, 200, 11, 90.0f, "R.A.  12 ", "Dec  90    "},     // north pole
                      PointedCase{80, 200, -1, 40.0f, "R.A.  0 ", "Dec  40    "},       // 0 h left of it
                      PointedCase{256, 200, 11, 30.0f, "R.A.  12 ", "Dec  30    "},     // 12 h right of it
                      PointedCase{134, 200, -1, 75.3f, "R.A.  0 ", "Dec  75.3    "},    // tenths, truncated
                      PointedCase{260, 227, 12.0001, 30.0f, "R.A.  13 ", "Dec  30    "},  // 13 h
                      PointedCase{480, 200, -1, -90.0f, "R.A.  0 ", "Dec -90    "},     // south pole
                      PointedCase{480, 118, 5, -40.0f, "R.A.  6 ", "Dec -40    "},      // -43.9 towards zero
                      PointedCase{454, 200, 11, -75.3f, "R.A.  12 ", "Dec -75.3    "},  // left of the south pole
                      PointedCase{400, 200, 11, -40.0f, "R.A.  12 ", "Dec -40    "}));

TEST(SkyPicker, ShowsBothHalvesTheExitBoxAndHidesThePointerOnReturn) {
  PickerRun run("move 256 200\nclick 256 200\nmove 100 450\n");
  pickSkyCentre(skyPickerInputsOf(run.program));
  for (int y : {0, 123, 199, 351}) {
    for (int x : {0, 161, 639}) {
      const int expected = y < 200 ? topColour(x, y) : bottomColour(x, y - 200);
      EXPECT_EQ(run.screen.pixel(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(run.screen.pixel(639, 399), bottomColour(639, 199));
  EXPECT_EQ(run.textAt(45, 35, 10), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(run.textAt(46, 35, 10), "\xBA  Exit  \xBA");
  EXPECT_EQ(run.textAt(47, 35, 10), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(run.screen.textRows(), 60);
  EXPECT_EQ(run.program.window.rowFactor, 1);
  EXPECT_FALSE(run.backend.pointerShown);
  PointerState pointer;
  run.screen.mousePoll(pointer);  // the click's release
  run.screen.mousePoll(pointer);
  EXPECT_EQ(pointer.y, 370) << "the pointer stays above the readout";
}

TEST(SkyPicker, KeepsTheLastReadingOnTheDividingColumnAndBelowTheMaps) {
  const struct {
    const char* script;
    double chartRa;
    float chartDec;
  } cases[] = {
      {"move 80 200\nmove 325 100\nclick 325 100\n", -1, 40.0f},
      {"move 325 100\nclick 325 100\n", -1, 0.0f},  // no reading yet: 0 h, 0 degrees
      {"move 160 200\nmove 160 361\nclick 160 361\n", 11, 90.0f},
      {"move 160 200\nmove 160 360\nclick 160 360\n", 17, 0.0f},  // the last active row still reads
  };
  for (const auto& c : cases) {
    PickerRun run(c.script);
    pickSkyCentre(skyPickerInputsOf(run.program));
    EXPECT_EQ(run.program.chart.chartRa, c.chartRa) << c.script;
    EXPECT_EQ(run.program.chart.chartDec, c.chartDec) << c.script;
  }
}

TEST(SkyPicker, TheExitBoxAndTheMiddleButtonAbandonTheChoice) {
  const struct {
    const char* click;
    bool abandons;
  } cases[] = {
      {"click 278 356", true},  {"click 346 369", true},  {"click 300 360 middle", true},
      {"click 277 360", false}, {"click 347 360", false}, {"click 300 355", false},
  };
  for (const auto& c : cases) {
    PickerRun run(std::string("move 256 200\n") + c.click + "\n");
    run.program.requests.plotWithoutPrompt = 1;
    pickSkyCentre(skyPickerInputsOf(run.program));
    EXPECT_EQ(run.program.requests.plotWithoutPrompt, c.abandons ? 0 : 1) << c.click;
    EXPECT_EQ(run.program.chart.chartRa, c.abandons ? 5.0 : 11.0) << c.click;
    EXPECT_EQ(run.program.chart.chartDec, c.abandons ? 0.0f : 30.0f) << c.click;
    EXPECT_EQ(run.screen.pixel(161, 0), c.abandons ? 0 : topColour(161, 0)) << c.click;
    EXPECT_FALSE(run.backend.pointerShown) << c.click;
  }
}

TEST(SkyPicker, ThePressThatOpenedItIsNoPick) {
  // The Sky button still held down on the first poll.
  PickerRun run("click 80 200\nmove 256 200\nclick 256 200\n");
  pickSkyCentre(skyPickerInputsOf(run.program));
  EXPECT_EQ(run.program.chart.chartRa, 11);
  EXPECT_EQ(run.program.chart.chartDec, 30.0f);
}

TEST(SkyPicker, EscAbandonsAndPutsTheCentreBack) {
  PickerRun run("move 256 200\nkey Esc\n");
  installEscTraps(run.program);
  EXPECT_THROW(pickSkyCentre(skyPickerInputsOf(run.program)), ContinueAtChartCentre);
  EXPECT_EQ(run.program.chart.chartRa, 5.0);
  EXPECT_EQ(run.program.chart.chartDec, 0.0f);
}

TEST(SkyPicker, AMissingOrOversizedHalfIsReported) {
  const struct {
    const char* file;
    bool remove;
    int code;
  } cases[] = {
      {"GRAPHIC5.GRP", true, ErrorCode::kFileNotFound},
      {"GRAPHIC6.GRP", true, ErrorCode::kFileNotFound},
      {"GRAPHIC6.GRP", false, ErrorCode::kCorruptFile},  // 640 x 202 exceeds the space kept for a half
  };
  for (const auto& c : cases) {
    PickerRun run("move 256 200\nclick 256 200\n");
    if (c.remove) std::filesystem::remove(run.dir / c.file);
    else writeMemoryImage(run.dir / c.file, pattern(640, 202, bottomColour));
    try {
      pickSkyCentre(skyPickerInputsOf(run.program));
      ADD_FAILURE() << c.file << " loaded";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), c.code) << c.file;
    }
  }
}

}  // namespace
}  // namespace noctavel
