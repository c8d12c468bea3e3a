/*
 * Prepares a deep-sky record for display by cutting four of its text fields at the first dash and
 * looking up its constellation's full name.
 */
#include "search/object_fields.h"

#include "common/blanks.h"

namespace noctavel {

namespace {

template <std::size_t N>
void blankFromFirstDash(FixedText<N>& field) {
  const std::string_view text = field.view();
  const size_t dash = text.find('-');
  // The copy is needed because text is a view of the field being overwritten.
  if (dash != std::string_view::npos) field = std::string(text.substr(0, dash));  // assign pads with blanks
}

}  // namespace

void blankFieldsFromFirstDash(DeepRecord& object) {
  blankFromFirstDash(object.AKA);
  blankFromFirstDash(object.TYPE);
  blankFromFirstDash(object.CLASS);
  blankFromFirstDash(object.SIZE);
}

std::string objectConstellationName(const DeepRecord& object, const ConstellationTable& constellations) {
  return constellationFullName(constellations, rightTrimmed(object.CONST.view())).value_or("");
}

}  // namespace noctavel
