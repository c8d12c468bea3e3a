// build-catalogue: builds the program's catalogue database "stardata.dbf"
// from the committed source tables (the rule is in data/catalogue.cmake).
//
//   build-catalogue --sources DIR --tables DIR --output FILE
//
// --tables is the folder holding the built "constell.dat" and "showcon.dat".

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "catalogue_build.h"
#include "common/errors.h"

int main(int argc, char** argv) {
  std::filesystem::path sources, tables, output;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--sources") sources = argv[i + 1];
    else if (option == "--tables") tables = argv[i + 1];
    else if (option == "--output") output = argv[i + 1];
  }
  if (sources.empty() || tables.empty() || output.empty() || argc != 7) {
    std::cerr << "usage: build-catalogue --sources DIR --tables DIR --output FILE\n";
    return 2;
  }
  try {
    const auto counts = noctavel::catalogue_build::buildCatalogue(sources, tables, output);
    std::cout << output.filename().string() << ": " << counts.stars << " stars, " << counts.starNames
              << " star names, " << counts.objects << " deep-sky objects, " << counts.objectNames
              << " object names, " << counts.starDesignations << " star designations\n";
    return 0;
  } catch (const noctavel::RuntimeError& error) {
    std::cerr << "build-catalogue: error " << error.code() << ": " << error.what() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "build-catalogue: " << error.what() << "\n";
  }
  return 1;
}
