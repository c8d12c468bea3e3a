// Enter on a row of the list window, and the chart's PgDn / PgUp through the
// list's targets after one plotted from it: each hands its finder chart to
// the chart centred where the sky has it (J2000 places from the star and
// deep-sky atlases, not from the catalogue), with the information box's page
// of its kind; a name no lookup finds is passed over.

#include <gtest/gtest.h>

#include "plan/list_window.h"
#include "plan/night_plan.h"
#include "shell/observing_list_keys.h"
#include "shell/startup.h"
#include "support/sky_vectors.h"
#include "support/test_program.h"

namespace noctavel {
namespace {

TEST(ListHandOff, EachStepCentresTheNextTargetWhereTheSkyHasIt) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  resetSharedTables(t.program);
  loadResources(t.program);
  const struct {
    const char* name;
    double ra, dec;         // where the sky has it; unused for a name not found
    std::int16_t pageKind;  // 1 an object, 2 a star
  } targets[] = {
      {"Vega", 18.6156, 38.7836, 2},
      {"M13", 16.6949, 36.4603, 1},
      {"Xyzzy 12", 0, 0, 0},
      {"Sirius", 6.7525, -16.7161, 2},
  };
  ObservingList& list = observingListOf(t.program);
  list.targets.clear();
  for (const auto& target : targets) list.targets.push_back({target.name, "", std::nullopt});
  ListWindowState& state = t.program.listWindow;
  state.shownNames = {"Vega", "M13", "Xyzzy 12", "Sirius"};
  state.charted = 0;
  // Down the list and back up, Xyzzy 12 passed over both ways.
  for (const auto& [step, index] : {std::pair{1, 1}, {1, 3}, {-1, 1}, {-1, 0}}) {
    ASSERT_TRUE(stepListTarget(listWindowInputsOf(t.program), step)) << targets[index].name;
    EXPECT_EQ(state.charted, index) << targets[index].name;
    EXPECT_EQ(t.program.selection.kind, targets[index].pageKind) << targets[index].name;
    EXPECT_LT(testing::separationDegrees(t.program.chart.fieldRa, t.program.chart.fieldDec, targets[index].ra,
                                         targets[index].dec),
              0.02)
        << targets[index].name << ": " << t.program.chart.fieldRa << " " << t.program.chart.fieldDec;
  }
  EXPECT_FALSE(stepListTarget(listWindowInputsOf(t.program), -1)) << "nothing before the first";
}

// Enter on a row of the window hands off that row's target the same way; a
// row no lookup finds hands off nothing.
TEST(ListHandOff, ARowsTargetIsCentredWhereTheSkyHasIt) {
  testing::TestProgram t("", NOCTAVEL_TEST_DATA_DIR);
  resetSharedTables(t.program);
  loadResources(t.program);
  ObservingList& list = observingListOf(t.program);
  list.targets = {{"Xyzzy 12", "", std::nullopt}, {"Sirius", "", std::nullopt}, {"M13", "", std::nullopt}};
  const ListWindowInputs inputs = listWindowInputsOf(t.program);
  const std::vector<NightRow> rows = orderedNightRows(inputs, nightOverview(inputs.site, inputs.instantUtc));
  ASSERT_EQ(rows.size(), 3u);
  int handedOff = 0;
  for (const NightRow& row : rows) {
    const std::string& name = row.entry.name;
    if (name == "Xyzzy 12") {
      EXPECT_FALSE(handOffRow(inputs, row));
      continue;
    }
    ASSERT_TRUE(handOffRow(inputs, row)) << name;
    ++handedOff;
    const bool star = name == "Sirius";
    EXPECT_EQ(t.program.selection.kind, star ? 2 : 1) << name;
    EXPECT_LT(testing::separationDegrees(t.program.chart.fieldRa, t.program.chart.fieldDec, star ? 6.7525 : 16.6949,
                                         star ? -16.7161 : 36.4603),
              0.02)
        << name << ": " << t.program.chart.fieldRa << " " << t.program.chart.fieldDec;
  }
  EXPECT_EQ(handedOff, 2);
}

}  // namespace
}  // namespace noctavel
