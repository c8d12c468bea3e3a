#include "scopes/scope_setup.h"

#include "common/field_reader.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "common/number_text.h"

#include <cmath>
#include <utility>

namespace noctavel {

ScopeSetup builtInScopeSetup() {
  ScopeSetup setup;
  setup.finderField = "5";
  setup.finderOrientation = "ir";
  setup.finderMagLimit = 8;
  setup.mainField = "1";
  setup.mainOrientation = "r";
  setup.mainMagLimit = 10;
  return setup;
}

// Both limits themselves are drawable; NaN fails the comparisons and is refused.
bool isDrawableField(float degrees) { return degrees >= kNarrowestField && degrees <= kWidestField; }

bool isDrawableMagLimit(float magnitude) { return magnitude >= kBrightestMagLimit && magnitude <= kFaintestMagLimit; }

bool isDrawableSetup(const ScopeSetup& setup) {
  auto drawableText = [](const std::string& field) {
    // A text without a leading number makes the whole set-up undrawable.
    const auto number = parseLeadingNumber(field);
    return number && isDrawableField(static_cast<float>(number->value));
  };
  return drawableText(setup.finderField) && drawableText(setup.mainField) && isDrawableMagLimit(setup.finderMagLimit) &&
         isDrawableMagLimit(setup.mainMagLimit);
}

void applyOptics(ScopeSetup& setup) {
  if (setup.finderOptics.given()) setup.finderField = trueFieldText(trueFieldDegrees(setup.finderOptics));
  const MainOptics& main = setup.mainOptics;
  if (main.given()) setup.mainField = trueFieldText(trueFieldDegrees(main.focalLength, main.eyepiece()));
}

bool chooseNextEyepiece(ScopeSetup& setup) {
  MainOptics& main = setup.mainOptics;
  if (!main.given() || main.eyepieces.size() < 2) return false;
  main.chosen = (main.chosen + 1) % static_cast<int>(main.eyepieces.size());
  applyOptics(setup);
  return true;
}

std::optional<double> finderMagnification(const ScopeSetup& setup) {
  if (!setup.finderOptics.given()) return std::nullopt;
  return setup.finderOptics.magnification;
}

std::optional<double> mainMagnification(const ScopeSetup& setup) {
  const MainOptics& main = setup.mainOptics;
  if (!main.given()) return std::nullopt;
  return magnification(main.focalLength, main.eyepiece().focalLength);
}

std::optional<OpticsRefusal> opticsRefusal(const ScopeSetup& setup) {
  if (setup.finderOptics.given())
    if (auto refusal = refusalOf(setup.finderOptics)) return OpticsRefusal{"Finder", *refusal};
  if (setup.mainOptics.focalLength != 0 || !setup.mainOptics.eyepieces.empty())
    if (auto refusal = refusalOf(setup.mainOptics)) return OpticsRefusal{"Main telescope", *refusal};
  if (setup.ringSizes.size() > static_cast<size_t>(kMaxRings)) return OpticsRefusal{"Rings", "At most 6 rings"};
  for (float size : setup.ringSizes)
    if (auto refusal = refusalOf(OpticsValue::RingSize, size)) return OpticsRefusal{"Rings", *refusal};
  return std::nullopt;
}

namespace {

const std::string kCrLf = "\r\n";

bool inSixLineForm(const ScopeSetup& setup) {
  return !setup.finderOptics.given() && setup.mainOptics.focalLength == 0 && setup.mainOptics.eyepieces.empty() &&
         setup.ringSizes == ScopeSetup::defaultRingSizes();
}

std::string sixLines(const ScopeSetup& setup) {
  return setup.finderField + kCrLf + setup.finderOrientation + kCrLf + savedNumberText(setup.finderMagLimit) + " " +
         kCrLf + setup.mainField + kCrLf + setup.mainOrientation + kCrLf + savedNumberText(setup.mainMagLimit) + " " +
         kCrLf;
}

// Blanks before a text mean nothing, and an unquoted field cannot keep
// them: a quoted field's go, so that the set-up saves as it reads.
std::string readSetupText(FieldReader& reader) {
  std::string field = reader.readText();
  field.erase(0, field.find_first_not_of(' '));
  return field;
}

// The six fields of the first files, the first of them (the finder's
// field) already read.
void readSixFields(FieldReader& reader, ScopeSetup& setup, std::string finderField) {
  setup.finderField = std::move(finderField);
  setup.finderOrientation = readSetupText(reader);
  setup.finderMagLimit = static_cast<float>(reader.readNumber());
  setup.mainField = readSetupText(reader);
  setup.mainOrientation = readSetupText(reader);
  setup.mainMagLimit = static_cast<float>(reader.readNumber());
}

std::string line(const std::string& tag, std::initializer_list<double> values) {
  std::string text = tag;
  for (double value : values) text += "," + savedNumberText(static_cast<float>(value));
  return text + kCrLf;
}

void expectTag(FieldReader& reader, const std::string& tag, const std::filesystem::path& file) {
  if (reader.readText() != tag)
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + ": \"" + tag + "\" expected");
}

// A count of the optics form, within its limit.
int readCount(FieldReader& reader, int limit, const std::filesystem::path& file) {
  const double count = reader.readNumber();
  if (!(count >= 0 && count <= limit) || count != std::floor(count))
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + ": a count out of range");
  return static_cast<int>(count);
}

float readReal(FieldReader& reader) { return static_cast<float>(reader.readNumber()); }

void readOptics(FieldReader& reader, ScopeSetup& setup, const std::filesystem::path& file) {
  if (reader.readNumber() != kOpticsFileVersion)
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + ": not a set-up of this program's form");
  expectTag(reader, "optics", file);
  readSixFields(reader, setup, readSetupText(reader));
  expectTag(reader, "finder", file);
  FinderOptics& finder = setup.finderOptics;
  finder.magnification = readReal(reader);
  finder.aperture = readReal(reader);
  finder.apparentField = readReal(reader);
  finder.trueField = readReal(reader);
  expectTag(reader, "main", file);
  MainOptics& main = setup.mainOptics;
  main.focalLength = readReal(reader);
  main.aperture = readReal(reader);
  const double chosen = reader.readNumber();
  main.eyepieces.resize(static_cast<size_t>(readCount(reader, kMaxEyepieces, file)));
  // Chosen counts from 1 in the file; 0 with no eyepieces.
  main.chosen = main.eyepieces.empty() ? 0 : static_cast<int>(chosen) - 1;
  if (!main.eyepieces.empty() && (chosen != std::floor(chosen) || chosen < 1 || chosen > main.eyepieces.size()))
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + ": no such eyepiece chosen");
  for (Eyepiece& eyepiece : main.eyepieces) {
    expectTag(reader, "eyepiece", file);
    eyepiece.focalLength = readReal(reader);
    eyepiece.apparentField = readReal(reader);
    eyepiece.fieldStop = readReal(reader);
  }
  expectTag(reader, "rings", file);
  setup.ringSizes.resize(static_cast<size_t>(readCount(reader, kMaxRings, file)));
  for (float& size : setup.ringSizes) size = readReal(reader);
  if (auto refusal = opticsRefusal(setup)) throw SetupRefused(file.filename().string(), std::move(*refusal));
  applyOptics(setup);
}

}  // namespace

bool isSavableField(std::string_view text) { return text.find_first_of(",\"\r\n") == std::string_view::npos; }

std::optional<std::string> setupRefusal(const ScopeSetup& setup) {
  if (!isDrawableSetup(setup)) return kUndrawableSetup;
  for (const std::string* field : {&setup.finderField, &setup.finderOrientation, &setup.mainField, &setup.mainOrientation})
    if (!isSavableField(*field)) return kUnsavableField;
  return std::nullopt;
}

void loadScopeSetup(const std::filesystem::path& file, ScopeSetup& setup) {
  // Read into a copy so a damaged file leaves the set-up in effect untouched.
  FieldReader reader = FieldReader::fromFile(file);
  ScopeSetup loaded = setup;
  const std::string first = readSetupText(reader);
  if (first == kOpticsFileMarker) {
    readOptics(reader, loaded, file);
  } else {
    // The six-line form: exactly as it always read, with no optics.
    readSixFields(reader, loaded, first);
    loaded.finderOptics = {};
    loaded.mainOptics = {};
    loaded.ringSizes = ScopeSetup::defaultRingSizes();
  }
  setup = loaded;
}

void saveScopeSetup(const std::filesystem::path& file, const ScopeSetup& setup) {
  if (inSixLineForm(setup)) {
    replaceFile(file, sixLines(setup));
    return;
  }
  std::string content = std::string(kOpticsFileMarker) + "," + withoutLeadingBlank(numberText(kOpticsFileVersion)) +
                        ",optics" + kCrLf + sixLines(setup);
  const FinderOptics& finder = setup.finderOptics;
  content += line("finder", {finder.magnification, finder.aperture, finder.apparentField, finder.trueField});
  const MainOptics& main = setup.mainOptics;
  const double chosen = main.eyepieces.empty() ? 0 : main.chosen + 1;
  content += line("main", {main.focalLength, main.aperture, chosen, static_cast<double>(main.eyepieces.size())});
  for (const Eyepiece& eyepiece : main.eyepieces)
    content += line("eyepiece", {eyepiece.focalLength, eyepiece.apparentField, eyepiece.fieldStop});
  std::string rings = "rings," + withoutLeadingBlank(numberText(static_cast<int>(setup.ringSizes.size())));
  for (float size : setup.ringSizes) rings += "," + savedNumberText(size);
  content += rings + kCrLf;
  replaceFile(file, content);
}

}  // namespace noctavel
