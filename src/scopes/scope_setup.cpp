#include "scopes/scope_setup.h"

#include "common/field_reader.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "common/number_text.h"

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

bool isDrawableField(float degrees) { return degrees >= kNarrowestField && degrees <= kWidestField; }

bool isDrawableMagLimit(float magnitude) { return magnitude >= kBrightestMagLimit && magnitude <= kFaintestMagLimit; }

bool isDrawableSetup(const ScopeSetup& setup) {
  auto drawableText = [](const std::string& field) {
    const auto number = parseLeadingNumber(field);
    return number && isDrawableField(static_cast<float>(number->value));
  };
  return drawableText(setup.finderField) && drawableText(setup.mainField) && isDrawableMagLimit(setup.finderMagLimit) &&
         isDrawableMagLimit(setup.mainMagLimit);
}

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
  // Blanks before a text mean nothing, and an unquoted field cannot keep
  // them: a quoted field's go, so that the set-up saves as it reads.
  const auto text = [&reader] {
    std::string field = reader.readText();
    field.erase(0, field.find_first_not_of(' '));
    return field;
  };
  loaded.finderField = text();
  loaded.finderOrientation = text();
  loaded.finderMagLimit = static_cast<float>(reader.readNumber());
  loaded.mainField = text();
  loaded.mainOrientation = text();
  loaded.mainMagLimit = static_cast<float>(reader.readNumber());
  setup = loaded;
}

void saveScopeSetup(const std::filesystem::path& file, const ScopeSetup& setup) {
  const std::string crlf = "\r\n";
  const std::string content = setup.finderField + crlf + setup.finderOrientation + crlf +
                              savedNumberText(setup.finderMagLimit) + " " + crlf + setup.mainField + crlf +
                              setup.mainOrientation + crlf + savedNumberText(setup.mainMagLimit) + " " + crlf;
  replaceFile(file, content);
}

}  // namespace noctavel
