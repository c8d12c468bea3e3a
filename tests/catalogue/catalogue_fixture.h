#pragma once
// Catalogue databases for the tests: the fixture database built by the
// catalogue builder from tests/fixtures/catalogue, in a temporary folder of
// its own, and helpers for folders that tests fill with broken files.

#include <filesystem>
#include <string>

namespace noctavel::testing {

// A fresh temporary folder, removed with the object.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

std::filesystem::path catalogueFixtureSources();  // tests/fixtures/catalogue/sources
std::filesystem::path catalogueFixtureTables();   // tests/fixtures/catalogue/tables

// The folder holding the fixture "stardata.dbf", built once per test program.
const std::filesystem::path& fixtureDatabaseFolder();

void writeFile(const std::filesystem::path& file, const std::string& content);

}  // namespace noctavel::testing
