#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const char* argv[] = {"noctavel", "--data", "d", "--scale", "3", "--fullscreen", "--no-mouse",
                        "--printer", "p.prn", "--headless", "--script", "s.nvs"};
  const auto parsed = parseCommandLine(12, argv);
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  const auto& options = std::get<CommandLine>(parsed);
  EXPECT_EQ(options.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(options.scale, 3);
  EXPECT_TRUE(options.fullscreen && options.noMouse && options.headless);
  EXPECT_EQ(options.printer, std::filesystem::path("p.prn"));
  EXPECT_EQ(options.script, std::filesystem::path("s.nvs"));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<const char*>> bad = {
      {"noctavel", "--colour"}, {"noctavel", "--scale", "0"}, {"noctavel", "--scale", "2x"},
      {"noctavel", "--data"},   {"noctavel", "--headless"},   {"noctavel", "--script", "s"},
  };
  for (const auto& argv : bad) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseCommandLine(static_cast<int>(argv.size()), argv.data())))
        << argv[1];
  }
}

}  // namespace
}  // namespace noctavel
