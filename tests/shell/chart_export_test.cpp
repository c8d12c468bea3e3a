// An export draws the telescope views centred on the named target, as the
// sky has it (J2000 places from the star and deep-sky atlases, not from the
// catalogue), and writes the file.

#include "shell/chart_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart/telescope_views.h"
#include "output/page_caption.h"
#include "shell/sky_instant.h"
#include "support/sky_vectors.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

TEST(ChartExport, TheViewsAndTheCaptionAreCentredOnTheTarget) {
  struct Case {
    std::optional<std::string> target;
    double ra, dec;        // where the sky has it
    const char* position;  // as the caption gives it
  };
  const Case cases[] = {
      {"M42", 5.5881, -5.391, "R.A. 5h 35.3m, Dec. -5\u00b0 23'"},
      {"Vega", 18.6156, 38.7836, "R.A. 18h 36.9m, Dec. +38\u00b0 47'"},
      {"Polaris", 2.5303, 89.2641, "R.A. 2h 31."},  // polar views
      {std::nullopt, 5.5, 80.0, "R.A. 5h 30.0m, Dec. +80\u00b0 00'"},
  };
  for (const Case& c : cases) {
    const std::string name = c.target.value_or("a position");
    testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
    const std::filesystem::path file = t.dir / "out.png";
    std::ostringstream errors;
    ASSERT_EQ(exportChart(t.program, {file, c.target, c.ra, c.dec}, errors), 0) << name << ": " << errors.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name;
    const FieldView finder = currentFinderView(t.program.chart, t.program.scopes);
    EXPECT_LT(testing::separationDegrees(finder.centreRa, finder.centreDec, c.ra, c.dec), 0.02) << name;
    const std::string caption = pageCaption(t.program.chart, t.program.scopes, chartDateOf(t.program));
    EXPECT_NE(caption.find(c.position), std::string::npos) << name << ": " << caption;
  }
}

}  // namespace
}  // namespace noctavel
