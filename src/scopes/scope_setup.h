#pragma once
// The finder and main-telescope description and its six-line set-up files.

#include <cstdint>
#include <filesystem>
#include <string>

namespace noctavel {

struct ScopeSetup {
  std::string finderField;        // degrees, as typed or read
  std::string finderOrientation;  // "i" inverted, "r" reversed, both or neither
  float finderMagLimit = 0;
  std::string mainField;
  std::string mainOrientation;
  float mainMagLimit = 0;
  std::int16_t objectMagLimitOn = 0;  // never saved

  bool operator==(const ScopeSetup&) const = default;
};

// The set-up the program ships in scopes.sav; in effect until a set-up file
// is read, so a damaged scopes.sav at start-up leaves it in effect.
ScopeSetup builtInScopeSetup();

// Reads the six fields (fields 3 and 6 as numbers); objectMagLimitOn is left
// alone. Short files raise read-past-end, text for a number type mismatch.
void loadScopeSetup(const std::filesystem::path& file, ScopeSetup& setup);
// Creates or overwrites the file with the six CR LF lines.
void saveScopeSetup(const std::filesystem::path& file, const ScopeSetup& setup);

}  // namespace noctavel
