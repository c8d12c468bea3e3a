#pragma once
// The finder and main-telescope description and its six-line set-up files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// What the telescope views can draw: fields of view from a tenth of a degree
// to 60 degrees, magnitude limits from -2 (the brightest stars only) to 20
// (beyond the faintest star of the catalogue).
inline constexpr float kNarrowestField = 0.1f;
inline constexpr float kWidestField = 60.0f;
inline constexpr float kBrightestMagLimit = -2.0f;
inline constexpr float kFaintestMagLimit = 20.0f;
bool isDrawableField(float degrees);
bool isDrawableMagLimit(float magnitude);
// Both fields (their leading numbers) and both limits drawable.
bool isDrawableSetup(const ScopeSetup& setup);
// A text field the set-up file gives back as it was written: no comma or
// double quote (the file's field separators) and no line end.
bool isSavableField(std::string_view text);
inline constexpr const char* kUndrawableSetup = "Values the views cannot draw";
inline constexpr const char* kUnsavableField = "Commas, quotes not allowed";
// Why the views cannot take a set-up (kUndrawableSetup or kUnsavableField),
// or nullopt when they can.
std::optional<std::string> setupRefusal(const ScopeSetup& setup);

// The set-up the program ships in scopes.sav; in effect until a set-up file
// is read, so a damaged scopes.sav at start-up leaves it in effect.
ScopeSetup builtInScopeSetup();

// Reads the six fields (fields 3 and 6 as numbers); objectMagLimitOn is left
// alone. Short files raise read-past-end, text for a number type mismatch.
void loadScopeSetup(const std::filesystem::path& file, ScopeSetup& setup);
// Creates or overwrites the file with the six CR LF lines.
void saveScopeSetup(const std::filesystem::path& file, const ScopeSetup& setup);

}  // namespace noctavel
