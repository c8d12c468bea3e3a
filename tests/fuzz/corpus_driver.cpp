// Runs a fuzz target over every file of a corpus folder, and over every
// prefix of each file (truncated input is the commonest damage), so the
// normal test run exercises the targets without libFuzzer.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: corpus-run CORPUS_DIR\n";
    return 2;
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t length = 0; length <= bytes.size(); ++length) LLVMFuzzerTestOneInput(bytes.data(), length);
    ++files;
  }
  std::cout << files << " corpus files run\n";
  return files > 0 ? 0 : 1;
}
