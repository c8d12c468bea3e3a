#pragma once
// A disk that fills up, for tests: the process's file size limit lowered
// while a writer runs, so that its writes past the limit fail (EFBIG, the
// signal ignored) as on a full disk.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace noctavel::test_support {

// Runs `write` with no file growing past `bytes`, then lifts the limit.
// Call it inside ASSERT_NO_FATAL_FAILURE: a limit that cannot be set ends
// the test.
template <typename Write>
void withFileSizeLimit(rlim_t bytes, Write&& write) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = bytes;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  write();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace noctavel::test_support
