#pragma once
// The commands of build-resources; each returns false when its arguments
// do not fit, and throws std::exception (or RuntimeError) on failure.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace noctavel::resources {

struct Options {
  std::vector<std::string> positional;
  std::optional<std::filesystem::path> previewDir;
  std::optional<std::size_t> syntheticCount;
};

bool buildStars(const Options& options);
bool buildSymbols(const Options& options);
bool buildPanel(const Options& options);
bool buildPlanispheres(const Options& options);

}  // namespace noctavel::resources
