/*
 * Builds the star database that the catalogue tests share and hands out temporary folders that are
 * deleted with their owner object. The shared folder is itself such an object in a static, so it
 * lasts until normal program exit.
 */
#include "catalogue/catalogue_fixture.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "catalogue_build.h"

namespace noctavel::testing {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the six X in place, so the string must be writable and afterwards holds the
  // real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "noctavel-catalogue-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path catalogueFixtureSources() {
  return std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "catalogue" / "sources";
}

std::filesystem::path catalogueFixtureTables() {
  return std::filesystem::path(NOCTAVEL_TEST_FIXTURES) / "catalogue" / "tables";
}

const std::filesystem::path& fixtureDatabaseFolder() {
  static const std::unique_ptr<TemporaryFolder> folder = [] {
    auto made = std::make_unique<TemporaryFolder>();
    catalogue_build::buildCatalogue(catalogueFixtureSources(), catalogueFixtureTables(), made->path() / "stardata.dbf");
    return made;
  }();
  return folder->path();
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << content;
  // A failed open ends here too, since the stream keeps its error state.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace noctavel::testing
