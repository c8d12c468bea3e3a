#pragma once
// A Program on a headless screen over a copy of the start-up fixture data.

#include <filesystem>
#include <memory>
#include <string>

#include "common/errors.h"
#include "output/printer_channel.h"
#include "shell/program.h"
#include "support/test_screen.h"

namespace noctavel::testing {

// Printer that keeps what it gets and fails the writes it is told to.
class RecordingPrinter : public PrinterChannel {
public:
  void write(std::span<const std::uint8_t> bytes, PrinterPatience&) override {
    ++writes;
    if (writes == failAtWrite || (failFromWrite > 0 && writes >= failFromWrite)) {
      throw RuntimeError(failCode, "printer fault for the test");
    }
    received.insert(received.end(), bytes.begin(), bytes.end());
  }
  int writes = 0;
  int failAtWrite = 0;
  int failFromWrite = 0;  // this write and every later one fail
  int failCode = 27;
  std::vector<std::uint8_t> received;
};

struct TestProgram {
  // Runs over a copy of the start-up fixtures, or of another data directory.
  explicit TestProgram(const std::string& script = "",
                       const std::filesystem::path& data = std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "startup")
      : screen(script), dir(freshDataDir(data)),
        program(screen.screen, WorkingDirectory(dir), std::make_unique<RecordingPrinter>(),
                {"Noctavel Sky Atlas v1.0", "  Test catalogue line  "}) {
    program.reproducibleTime = true;  // a headless screen: the sky of the fixed default time
  }
  ~TestProgram() { std::filesystem::remove_all(dir); }

  static std::filesystem::path freshDataDir(const std::filesystem::path& data) {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("noctavel-program-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    }
    return dir;
  }
  RecordingPrinter& printer() { return static_cast<RecordingPrinter&>(*program.printer); }

  TestScreen screen;
  std::filesystem::path dir;
  Program program;
};

}  // namespace noctavel::testing
