#pragma once
// The finder and main-telescope description and its set-up files: the six
// lines of a set-up given by its fields, and the form that keeps the optics.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"
#include "scopes/instrument_optics.h"

namespace noctavel {

struct ScopeSetup {
  std::string finderField;        // degrees, as typed or read
  std::string finderOrientation;  // "i" inverted, "r" reversed, both or neither
  float finderMagLimit = 0;
  std::string mainField;
  std::string mainOrientation;
  float mainMagLimit = 0;
  std::int16_t objectMagLimitOn = 0;  // never saved
  // The instruments by their optics, when given: the field texts above then
  // hold the true fields they give (the main one's with the chosen eyepiece).
  FinderOptics finderOptics{};
  MainOptics mainOptics{};
  // The reflex-sight rings drawn round the views' centre, degrees across.
  std::vector<float> ringSizes = defaultRingSizes();

  static std::vector<float> defaultRingSizes() { return {0.5f, 2.0f, 4.0f}; }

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

// Puts the true fields the optics give into the field texts.
void applyOptics(ScopeSetup& setup);
// The next of the main telescope's eyepieces (after the last, the first),
// with its field; false, and nothing changed, with fewer than two.
bool chooseNextEyepiece(ScopeSetup& setup);
// The magnification the instrument is used at, when its optics are given.
std::optional<double> finderMagnification(const ScopeSetup& setup);
std::optional<double> mainMagnification(const ScopeSetup& setup);

// Why the optics or rings of a set-up cannot be used: which part ("Finder",
// "Main telescope" or "Rings") and the reason; nullopt when they can (or none
// are given).
struct OpticsRefusal {
  std::string part;
  std::string reason;
};
std::optional<OpticsRefusal> opticsRefusal(const ScopeSetup& setup);

// A set-up file whose optics or rings are out of range: refused as a whole,
// reported as a corrupt file.
class SetupRefused : public RuntimeError {
public:
  SetupRefused(const std::string& file, OpticsRefusal why)
      : RuntimeError(ErrorCode::kCorruptFile, file + ": " + why.part + ": " + why.reason), refusal(std::move(why)) {}
  OpticsRefusal refusal;
};

// The first field of a set-up file that keeps the optics. A reader of the
// six-line form takes it for the finder field and then meets text where the
// finder's magnitude stands, so it refuses the file instead of misreading it.
inline constexpr const char* kOpticsFileMarker = "NOCTAVEL SCOPES";
inline constexpr int kOpticsFileVersion = 2;
inline constexpr int kMaxRings = 6;

// Reads a set-up file into the set-up; objectMagLimitOn is left alone. The
// six-line form: the six fields (fields 3 and 6 as numbers), no optics and
// the usual rings. The optics form (after its marker): the same six fields,
// then the finder's and the main telescope's optics, the eyepieces and the
// rings. Short files raise read-past-end, text for a number type mismatch,
// optics or rings out of range a corrupt file; in every case the set-up in
// effect is left as it was.
void loadScopeSetup(const std::filesystem::path& file, ScopeSetup& setup);
// Creates or overwrites the file: the six CR LF lines when no optics are
// given and the rings are the usual ones, else the optics form.
void saveScopeSetup(const std::filesystem::path& file, const ScopeSetup& setup);

}  // namespace noctavel
