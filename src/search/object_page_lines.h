#pragma once
// The lines of a deep-sky object's panel page, as the information box shows
// them and as the printed night shows them under the chart.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/records.h"
#include "chart/constellation_tables.h"

namespace noctavel {

struct ObjectPageLines {
  std::string name;              // "Object Name: M13"
  std::string aka;               // "AKA Hercules Globular Cluster"
  std::string type;              // "Object Type: GLOBULAR CLUSTER"
  std::string objectClass;       // "Object Class: V"
  std::string position;          // coordinatesLine, the panel's form
  std::string magnitudeAndSize;  // "Object Magnitude: 5.8 V  Object Size: 16.5'"
  std::string constellation;     // "Located in Hercules"
  std::string description;       // the catalogue's text, trailing blanks removed
};

// From the record as blankFieldsFromFirstDash leaves it.
ObjectPageLines objectPageLines(const DeepRecord& object, const ConstellationTable& constellations);

// The magnitude with the band it was measured in, when known: " 4.1 V".
std::string objectMagnitudeText(const DeepRecord& object);

// The description as the panel writes it in two rows under or after its
// label.
std::vector<std::string> panelDescription(std::string_view description);

}  // namespace noctavel
