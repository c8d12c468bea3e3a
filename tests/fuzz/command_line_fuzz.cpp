// Fuzz target: the command line, one argument a line; what it accepts is a
// usable run (a site on the Earth, a time that was parsed).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"noctavel"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  const auto parsed = noctavel::parseCommandLine(static_cast<int>(words.size()), argv.data());
  if (const auto* line = std::get_if<noctavel::CommandLine>(&parsed)) {
    if (line->site && !noctavel::siteProblem(*line->site).empty()) std::abort();
    if (line->ra && !std::isfinite(*line->ra)) std::abort();
    if (line->dec && !std::isfinite(*line->dec)) std::abort();
  }
  return 0;
}
