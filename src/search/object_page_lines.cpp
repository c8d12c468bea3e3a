#include "search/object_page_lines.h"

#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_wrap.h"
#include "search/coordinates_line.h"
#include "search/object_fields.h"

namespace noctavel {

namespace {

constexpr std::size_t kPanelTextWidth = 47;   // the information box's text area

// Magnitude and size share a row of the panel, as on the window page, so
// that the row below is free for the sky at the set time.
std::string panelMagnitudeAndSize(const DeepRecord& object) {
  const std::string size = rightTrimmed(object.SIZE.view());
  if (object.MAG == kUnknownMagnitude) return rightTrimmed("Object Size: " + size);
  const std::string magnitude = "Object Magnitude: " + objectMagnitudeText(object);
  const std::string both = magnitude + "  Object Size: " + size;
  return rightTrimmed(both.size() <= kPanelTextWidth ? both : magnitude + "  Size: " + size);
}

}  // namespace

std::string objectMagnitudeText(const DeepRecord& object) {
  const std::string band = rightTrimmed(object.BAND.view());
  return numberText(static_cast<float>(object.MAG) / 10.0f) + (band.empty() ? "" : " " + band);
}

// The description runs over two rows when it does not fit one: in the
// window it goes on below its label, in the panel it starts after its label.
std::vector<std::string> panelDescription(std::string_view description) {
  if (description.size() <= kPanelTextWidth) return {"Description is as follows: ", std::string(description)};
  return wrapText("Description is as follows: " + std::string(description), kPanelTextWidth, 2);
}

ObjectPageLines objectPageLines(const DeepRecord& object, const ConstellationTable& constellations) {
  ObjectPageLines lines;
  lines.name = "Object Name: " + rightTrimmed(object.OBJECT.view());
  lines.aka = "AKA " + rightTrimmed(object.AKA.view());
  lines.type = "Object Type: " + rightTrimmed(object.TYPE.view());
  lines.objectClass = "Object Class: " + rightTrimmed(object.CLASS.view());
  lines.position = coordinatesLine(object.RA, object.DEC, NearZeroMinus::Tight);
  lines.magnitudeAndSize = panelMagnitudeAndSize(object);
  lines.constellation = "Located in " + objectConstellationName(object, constellations);
  lines.description = withoutTrailingBlanks(object.DESCR.view());
  return lines;
}

}  // namespace noctavel
