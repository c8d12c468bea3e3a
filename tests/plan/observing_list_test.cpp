#include "plan/observing_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "plan/night_plan.h"

namespace noctavel {
namespace {

TEST(ObservingList, LinesGiveNamesNotesAndPositionsAndBadLinesAreReported) {
  const std::string text =
      "M 31\tthe big one\r\n"
      "\n"
      "# a comment\n"
      "  Vega  \n"
      "\tonly a note\n"
      "Home,12.5,-30.25\n"
      "Far,25,10\n"
      "Pole,1 30 00,-89 30\n"
      ",1,2\n"
      "NGC 7000";
  std::vector<std::string> problems;
  const ObservingList list = parseObservingList(text, problems);
  ASSERT_EQ(list.targets.size(), 6u);
  EXPECT_EQ(list.targets[0], (ObservingTarget{"M 31", "the big one", std::nullopt}));
  EXPECT_EQ(list.targets[1].name, "Vega");
  EXPECT_EQ(list.targets[2].name, "Home");
  ASSERT_TRUE(list.targets[2].position);
  EXPECT_DOUBLE_EQ(list.targets[2].position->raHours, 12.5);
  EXPECT_DOUBLE_EQ(list.targets[2].position->decDegrees, -30.25);
  EXPECT_EQ(list.targets[3].name, "Far");  // kept, without its impossible position
  EXPECT_FALSE(list.targets[3].position);
  ASSERT_TRUE(list.targets[4].position);
  EXPECT_DOUBLE_EQ(list.targets[4].position->raHours, 1.5);
  EXPECT_DOUBLE_EQ(list.targets[4].position->decDegrees, -89.5);
  EXPECT_EQ(list.targets[5].name, "NGC 7000");
  EXPECT_EQ(problems, (std::vector<std::string>{"line 5: no name", "line 7: coordinates out of range for Far",
                                                "line 9: no name"}));
}

TEST(ObservingList, TextThatIsNoListIsRefusedWhole) {
  const std::string binary("M 31\n\0\x01\x02", 8);
  const std::string badUtf8 = "M 31\n\xff\xfe\n";
  const std::string huge(kMaxListBytes + 1, 'a');
  for (const std::string& text : {binary, badUtf8, huge}) {
    std::vector<std::string> problems;
    EXPECT_THROW(parseObservingList(text, problems), RuntimeError);
  }
  std::vector<std::string> problems;
  EXPECT_TRUE(parseObservingList("", problems).targets.empty());
  EXPECT_EQ(parseObservingList("Caf\xc3\xa9\n", problems).targets.size(), 1u);
}

TEST(ObservingList, ASavedListReadsBackAsItWas) {
  ObservingList list;
  list.targets = {{"M 13", "in Hercules", std::nullopt}, {"Mine", "", EquatorialPosition{21.5, -30}},
                  {"No Such Thing", "", std::nullopt}};
  EXPECT_TRUE(addTarget(list, "Jupiter"));
  EXPECT_FALSE(addTarget(list, "m 13 "));
  const auto dir = std::filesystem::temp_directory_path() / ("noctavel-list-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  saveObservingList(dir / "night.lst", list);
  std::vector<std::string> problems;
  const ObservingList back = readObservingList(dir / "night.lst", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.targets, list.targets);
  EXPECT_EQ(listFileNames(dir), std::vector<std::string>{"night"});
  std::filesystem::remove_all(dir);
}

NightRow row(const std::string& name, std::optional<std::int64_t> best, double ra, std::optional<double> mag,
             bool found = true) {
  NightRow r;
  r.entry.name = name;
  r.target.kind = found ? ResolvedTarget::Kind::Object : ResolvedTarget::Kind::NotFound;
  r.target.position.raHours = ra;
  r.target.magnitude = mag;
  r.best = best;
  return r;
}

TEST(NightRows, EachOrderPutsRowsWithoutTheKeyLastInListOrder) {
  const std::vector<NightRow> rows = {row("b", 300, 5, 7.0), row("Lost", std::nullopt, 0, std::nullopt, false),
                                      row("a", 100, 20, std::nullopt), row("C", std::nullopt, 1, 2.0),
                                      row("d", 200, 10, 4.5)};
  const struct {
    NightOrder order;
    std::vector<std::string> names;
  } cases[] = {
      {NightOrder::BestTime, {"a", "d", "b", "Lost", "C"}},
      {NightOrder::RightAscension, {"C", "b", "d", "a", "Lost"}},
      {NightOrder::Magnitude, {"C", "d", "b", "Lost", "a"}},
      {NightOrder::Name, {"a", "b", "C", "d", "Lost"}},
  };
  for (const auto& c : cases) {
    std::vector<NightRow> sorted = rows;
    sortNightRows(sorted, c.order);
    std::vector<std::string> names;
    for (const NightRow& r : sorted) names.push_back(r.entry.name);
    EXPECT_EQ(names, c.names) << nightOrderName(c.order);
  }
}

}  // namespace
}  // namespace noctavel
