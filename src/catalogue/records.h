#pragma once
// The records of the three catalogue tables. Members carry the column names
// of the tables; texts are fixed-length and blank-padded (FixedText), numbers
// have the widths of their columns.

#include <cstdint>

#include "catalogue/fixed_text.h"

namespace noctavel {

// Table Stars: one bright star.
struct StarsRecord {
  std::int32_t HDNUM = 0;            // Henry Draper number
  FixedText<7> CONSTELLATION;        // designation; last three characters: constellation
  double RA = 0.0;                   // hours, J2000
  double DEC = 0.0;                  // degrees, J2000
  std::int16_t VISMAG = 0;           // tenths of a magnitude
  std::int16_t DIS = 0;              // parallax, tenths of a milli-arcsecond; <= 0 unknown
  FixedText<20> SPECTRALTYPE;        // two blanks, then the type: characters 3 and 4 are class and subclass
  std::int16_t DELTAMAG = 0;         // companion's magnitude difference, hundredths; kUnknownDeltaMag if unknown
  std::int32_t SEPCOMP = 0;          // companion's separation, hundredths of an arcsecond; > 0 marks a double
  FixedText<1> COMMENT;

  bool operator==(const StarsRecord&) const = default;
};

// Table StarName: the proper name of a bright star.
struct StarNameRecord {
  std::int32_t HDCAT = 0;            // HDNUM of the star
  FixedText<39> NAME;

  bool operator==(const StarNameRecord&) const = default;
};

// Table Deep: one deep-sky object.
struct DeepRecord {
  FixedText<17> OBJECT;              // primary designation
  FixedText<26> AKA;                 // alternative designation or common name
  FixedText<20> TYPE;                // object type in capitals
  FixedText<5> CONST;                // constellation abbreviation of "constell.dat"
  double RA = 0.0;                   // hours, J2000
  double DEC = 0.0;                  // degrees, J2000
  std::int16_t MAG = 0;              // tenths of a magnitude; kUnknownMagnitude if unknown
  FixedText<1> BAND;                 // of MAG: "V", "B", blank when not known
  FixedText<11> SIZE;
  FixedText<10> CLASS;
  FixedText<50> DESCR;

  bool operator==(const DeepRecord&) const = default;
};

// Table DeepName: one name of a deep-sky object, in its compared form.
struct DeepNameRecord {
  FixedText<40> NAME;
  FixedText<17> OBJECT;              // OBJECT of the Deep record

  bool operator==(const DeepNameRecord&) const = default;
};

// Table StarDesignation: one designation of a bright star, in its compared
// form ("ALPORI", "58ORI", "HR2061").
struct StarDesignationRecord {
  FixedText<32> DESIGNATION;
  std::int32_t HDNUM = 0;            // HDNUM of the Stars record

  bool operator==(const StarDesignationRecord&) const = default;
};

inline constexpr std::int16_t kUnknownMagnitude = 32767;
inline constexpr std::int16_t kUnknownDeltaMag = 32767;

}  // namespace noctavel
