#include "common/field_reader.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace noctavel {
namespace {

std::vector<std::string> texts(const std::string& content, int count) {
  FieldReader reader(content, "test");
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(reader.readText());
  return out;
}

TEST(FieldReader, TextFieldsEndAtCommasAndLineEnds) {
  using V = std::vector<std::string>;
  EXPECT_EQ(texts("Ori,Orionis\r\nUMa,Ursae Majoris\r\n", 4), (V{"Ori", "Orionis", "UMa", "Ursae Majoris"}));
  EXPECT_EQ(texts("a\rb\r\n", 2), (V{"a", "b"})) << "a CR alone ends a field";
  EXPECT_EQ(texts("ab\ncd,e\r\n", 2), (V{"abcd", "e"})) << "a bare LF is dropped";
  EXPECT_EQ(texts("\r\nx\r\n", 2), (V{"", "x"})) << "an empty line is one empty field";
  EXPECT_EQ(texts("   lead, x\r\n", 2), (V{"lead", "x"}));
  EXPECT_EQ(texts("\"a, b\"  ,c\r\n", 2), (V{"a, b", "c"})) << "quotes may hold commas";
  EXPECT_EQ(texts("last", 1), (V{"last"})) << "the end of the file ends the last field";
}

TEST(FieldReader, NumbersEndAtBlanksAndTextIsAMismatch) {
  FieldReader reader("8.5 \r\n-2E1,  .5  \r\n\r\n", "t");
  EXPECT_DOUBLE_EQ(reader.readNumber(), 8.5);
  EXPECT_DOUBLE_EQ(reader.readNumber(), -20);
  EXPECT_DOUBLE_EQ(reader.readNumber(), 0.5);
  EXPECT_DOUBLE_EQ(reader.readNumber(), 0) << "an empty field reads as 0";
  for (const char* bad : {"abc\r\n", "12x\r\n", "1 2\r\n"}) {
    FieldReader r(bad, "t");
    try {
      r.readNumber();
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code(), ErrorCode::kTypeMismatch) << bad;
    }
  }
}

TEST(FieldReader, ReadingPastTheEndIsAnError) {
  FieldReader reader("one\r\n", "t");
  reader.readText();
  try {
    reader.readText();
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ErrorCode::kReadPastEndOfFile);
  }
}

}  // namespace
}  // namespace noctavel
