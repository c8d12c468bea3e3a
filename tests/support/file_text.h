#pragma once
// The whole content of a file, byte for byte, for tests that compare what a
// file holds; empty when the file cannot be read.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace noctavel::testing {

inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace noctavel::testing
