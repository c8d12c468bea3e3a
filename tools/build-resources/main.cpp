// build-resources: writes the faint-star files, the deep-sky symbol files and
// the pictures of the program's data directory.
//
//   build-resources stars FAINT_STARS.tsv[.gz] BRIGHT_STARS.tsv OUT_DIR
//   build-resources stars --synthetic COUNT OUT_DIR
//   build-resources symbols OUT_DIR [--preview PNG_DIR]
//   build-resources panel OUT_DIR [--preview PNG_DIR]
//   build-resources planispheres BRIGHT_STARS.tsv OUT_DIR [--preview PNG_DIR]

#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "resource_commands.h"

namespace {

using noctavel::resources::Options;

int usage() {
  std::cerr << "usage:\n"
               "  build-resources stars FAINT_STARS.tsv[.gz] BRIGHT_STARS.tsv OUT_DIR\n"
               "  build-resources stars --synthetic COUNT OUT_DIR\n"
               "  build-resources symbols OUT_DIR [--preview PNG_DIR]\n"
               "  build-resources panel OUT_DIR [--preview PNG_DIR]\n"
               "  build-resources planispheres BRIGHT_STARS.tsv OUT_DIR [--preview PNG_DIR]\n";
  return 2;
}

// Splits off "--preview DIR" and "--synthetic COUNT"; the rest stay positional.
std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--preview" && i + 1 < argc) {
      options.previewDir = argv[++i];
    } else if (argument == "--synthetic" && i + 1 < argc) {
      const std::string count = argv[++i];
      std::size_t value = 0;
      const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
      if (error != std::errc() || end != count.data() + count.size() || value == 0) return std::nullopt;
      options.syntheticCount = value;
    } else if (argument.starts_with("--")) {
      return std::nullopt;
    } else {
      options.positional.push_back(argument);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const auto options = parse(argc, argv);
  if (!options) return usage();
  try {
    if (command == "stars") return noctavel::resources::buildStars(*options) ? 0 : usage();
    if (command == "symbols") return noctavel::resources::buildSymbols(*options) ? 0 : usage();
    if (command == "panel") return noctavel::resources::buildPanel(*options) ? 0 : usage();
    if (command == "planispheres") return noctavel::resources::buildPlanispheres(*options) ? 0 : usage();
  } catch (const std::exception& error) {
    std::cerr << "build-resources " << command << ": " << error.what() << "\n";
    return 1;
  }
  return usage();
}
