/*
 * Checks how a text is broken into a limited number of rows of limited width, including empty text
 * and zero width, which both give no lines.
 */
#include "common/text_wrap.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(WrapText, BreaksAtTheLastBlankThatFitsAndCutsWhenTheWordsNeedMoreRows) {
  using Lines = std::vector<std::string>;
  // With width 12 and two rows the words do not fit, so the text is cut every 12 characters and
  // the last six, "rcules", are dropped.
  const struct Case {
    const char* text;
    std::size_t width, rows;
    Lines expected;
  } cases[] = {
      {"Great Star Cluster in Hercules", 40, 2, {"Great Star Cluster in Hercules"}},
      {"Great Star Cluster in Hercules", 12, 3, {"Great Star", "Cluster in", "Hercules"}},
      {"Great Star Cluster in Hercules", 11, 3, {"Great Star", "Cluster in", "Hercules"}},  // blank at the edge
      {"ab    cd   ", 3, 2, {"ab", "cd"}},
      {"abcdefgh ij", 4, 3, {"abcd", "efgh", "ij"}},                 // a word longer than a line
      {"Great Star Cluster in Hercules", 12, 2, {"Great Star C", "luster in He"}},  // the words need 3 rows
      {"", 10, 2, {}},
      {"text", 0, 2, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width, c.rows), c.expected) << c.text << " / " << c.width;
}

}  // namespace
}  // namespace noctavel
