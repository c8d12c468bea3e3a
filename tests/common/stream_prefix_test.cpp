/*
 * Checks that a stream is returned whole when it is shorter than the limit and cut to exactly the
 * limit otherwise, with the stream not left bad.
 */
#include "common/stream_prefix.h"

#include <gtest/gtest.h>

#include <sstream>

namespace noctavel {
namespace {

// Lengths round the read piece (4096) and the limit, on both sides.
TEST(StreamPrefix, ReadsTheWholeStreamOrExactlyTheLimit) {
  struct Case {
    std::size_t length, limit, expected;
  };
  const Case cases[] = {{0, 10, 0},        {1, 10, 1},          {10, 10, 10},      {11, 10, 10},
                        {4096, 5000, 4096}, {4097, 5000, 4097},  {9000, 8192, 8192}, {8193, 8193, 8193},
                        {70000, 65537, 65537}};
  for (const Case& c : cases) {
    std::string content(c.length, 'x');
    // 4096 is not a multiple of 26, so a piece lost, repeated or swapped shifts the letters and
    // shows.
    for (std::size_t i = 0; i < c.length; ++i) content[i] = static_cast<char>('a' + i % 26);
    std::istringstream in(content);
    const std::string prefix = readStreamPrefix(in, c.limit);
    EXPECT_EQ(prefix, content.substr(0, c.expected)) << c.length << " bytes, limit " << c.limit;
    EXPECT_FALSE(in.bad());
  }
}

}  // namespace
}  // namespace noctavel
