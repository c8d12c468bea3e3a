#include "catalogue/name_keys.h"

#include <gtest/gtest.h>

namespace noctavel {
namespace {

TEST(NameKeys, TypedNamesTakeTheComparedFormOfTheTables) {
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      // Letter case, blanks, hyphens and apostrophes.
      {"M 42", "M42"},
      {"m-42", "M42"},
      {"Sh2-276", "SH2276"},
      {"Barnard's Loop", "BARNARDSLOOP"},
      // Catalogues written in full or abbreviated, only before a number.
      {"Barnard 33", "B33"},
      {"barnard33", "B33"},
      {"Melotte 20", "MEL20"},
      {"Mel. 111", "MEL111"},
      {"Collinder 399", "CR399"},
      {"Stock 2", "ST2"},
      {"Trumpler 14", "TR14"},
      {"Caldwell 14", "C14"},
      {"Messier 31", "M31"},
      {"Cederblad 214", "CED214"},
      {"Hickson 92", "HCG92"},
      {"van den Bergh 152", "VDB152"},
      {"Melotte", "MELOTTE"},
      {"Stock Cluster", "STOCKCLUSTER"},
      // Leading zeros of a catalogue number.
      {"ngc 0224", "NGC224"},
      {"M 001", "M1"},
      {"HD 039801", "HD39801"},
      {"NGC 0000", "NGC0"},
      {"NGC 6351 NED01", "NGC6351NED01"},
      {"Faust V051", "FAUSTV51"},
      {"ESO 056-115", "ESO56115"},  // OpenNGC's ESO056-115, stored as ESO 56-115
      // Numbers that run on into others keep their zeros.
      {"PN G 000.0-01.3", "PNG000.001.3"},
      {"PK 000-01.1", "PK00001.1"},
      // No catalogue letters in front.
      {"47 Tucanae", "47TUCANAE"},
      {"58 Ori", "58ORI"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(nameKey(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace noctavel
