/*
 * Tests the font reader against small fonts built in memory, so each expected bitmap and code
 * point can be worked out by hand. psf1 and psf2 produce valid fonts, and the rejection cases
 * damage copies of them through withoutLast, firstBytes and patched, one defect at a time. The
 * load tests go through the file system to cover gzip decompression and the path in error
 * messages.
 */
#include "psf_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace noctavel::genfont {
namespace {

using Bytes = std::vector<std::uint8_t>;

void append16(Bytes& out, std::uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

void append32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// A 256-glyph PSF1 font of 2-row glyphs; glyph i is {i, 0xFF - i}. With a
// table, glyph i lists U+1000+i, then U+2000+i, then a sequence that must be
// ignored.
Bytes psf1(bool withTable) {
  // Mode 0x06 sets both table bits, and the last header byte is the glyph height of 2. Without a
  // table the font is 4 + 256 * 2 = 516 bytes long.
  Bytes out = {0x36, 0x04, static_cast<std::uint8_t>(withTable ? 0x06 : 0x00), 2};
  for (int i = 0; i < 256; ++i) {
    out.push_back(i);
    out.push_back(0xFF - i);
  }
  if (withTable) {
    for (int i = 0; i < 256; ++i) {
      append16(out, 0x1000 + i);
      append16(out, 0x2000 + i);
      append16(out, 0xFFFE);
      append16(out, 0x0041);
      append16(out, 0x0301);
      append16(out, 0xFFFF);
    }
  }
  return out;
}

// A 3-glyph PSF2 font, 10 pixels wide (2 bytes a row), 1 row high, with a
// UTF-8 table: glyph 0 "é", glyph 1 "╔" then a sequence, glyph 2 nothing.
Bytes psf2() {
  // The rejection cases patch fixed offsets in this layout: header in bytes 0 to 31, bitmaps in 32
  // to 37, table from 38, 50 bytes in all. Changing a field here means checking those offsets
  // again.
  Bytes out = {0x72, 0xB5, 0x4A, 0x86};
  append32(out, 0);   // version
  append32(out, 32);  // header size
  append32(out, 1);   // has Unicode table
  append32(out, 3);   // glyphs
  append32(out, 2);   // bytes per glyph
  append32(out, 1);   // height
  append32(out, 10);  // width
  // Three glyphs of one 2-byte row each; glyph 1 is {0x01, 0x02}.
  for (std::uint8_t b : {0x80, 0x40, 0x01, 0x02, 0xAA, 0x55}) out.push_back(b);
  for (std::uint8_t b : {0xC3, 0xA9, 0xFF}) out.push_back(b);
  for (std::uint8_t b : {0xE2, 0x95, 0x94, 0xFE, 0x41, 0xCC, 0x81, 0xFF}) out.push_back(b);
  // The lone separator gives glyph 2 an empty entry, which must still take up its place in the
  // table.
  out.push_back(0xFF);
  return out;
}

TEST(PsfFontParse, ReadsPsf1GlyphsAndSingleCharacterTableEntries) {
  const PsfFont font = parsePsf(psf1(true));
  EXPECT_EQ(font.width, 8);
  EXPECT_EQ(font.height, 2);
  ASSERT_EQ(font.glyphs.size(), 256u);
  EXPECT_EQ(font.glyphs[65], (Bytes{65, 0xFF - 65}));
  ASSERT_EQ(font.unicode.size(), 256u);
  // Glyph 65 lists 0x1000 + 65 = 0x1041 and 0x2000 + 65 = 0x2041; the 0x0041 and 0x0301 of its
  // sequence must not show up.
  EXPECT_EQ(font.unicode[65], (std::vector<char32_t>{0x1041, 0x2041}));
}

TEST(PsfFontParse, Psf1WithoutTableHasNoUnicode) {
  const PsfFont font = parsePsf(psf1(false));
  EXPECT_EQ(font.glyphs.size(), 256u);
  EXPECT_FALSE(font.hasUnicodeTable());
}

TEST(PsfFontParse, ReadsPsf2WideGlyphsAndUtf8Table) {
  const PsfFont font = parsePsf(psf2());
  EXPECT_EQ(font.width, 10);
  EXPECT_EQ(font.bytesPerRow, 2);
  ASSERT_EQ(font.glyphs.size(), 3u);
  EXPECT_EQ(font.glyphs[1], (Bytes{0x01, 0x02}));
  ASSERT_EQ(font.unicode.size(), 3u);
  EXPECT_EQ(font.unicode[0], (std::vector<char32_t>{0xE9}));
  EXPECT_EQ(font.unicode[1], (std::vector<char32_t>{0x2554}));
  EXPECT_TRUE(font.unicode[2].empty());
}

// One damaged font. The name becomes the suffix of the test name, so it must be unique and made of
// letters and digits.
struct BadFontCase {
  const char* name;
  Bytes data;
};

// Takes its argument by value, like the two helpers below, so a case can alter a freshly built
// font in a single expression. n must not exceed the size.
Bytes withoutLast(Bytes data, size_t n) {
  data.resize(data.size() - n);
  return data;
}

Bytes firstBytes(Bytes data, size_t n) {
  data.resize(n);
  return data;
}

Bytes patched(Bytes data, size_t offset, std::uint8_t value) {
  data[offset] = value;
  return data;
}

class PsfFontRejects : public testing::TestWithParam<BadFontCase> {};

TEST_P(PsfFontRejects, WithFontError) { EXPECT_THROW(parsePsf(GetParam().data), FontError); }

// The patched bytes hit one check each. Mode 0x01 claims 512 glyphs where only 256 are stored;
// 0x7F at offset 19 is the top byte of the glyph count; 3 at offset 20 contradicts 2 bytes times 1
// row; 0x10 at offset 9 makes the header size 0x1020, or 4128, in a 50-byte font; 0x41 at offset
// 39 replaces the continuation byte of "é".
INSTANTIATE_TEST_SUITE_P(
    BadInput, PsfFontRejects,
    testing::Values(BadFontCase{"Empty", {}}, BadFontCase{"UnknownMagic", {0x12, 0x34, 0x56, 0x78}},
                    BadFontCase{"Psf1HeaderCut", {0x36, 0x04, 0x00}},
                    BadFontCase{"Psf1ZeroHeight", patched(psf1(false), 3, 0)},
                    BadFontCase{"Psf1GlyphsCut", withoutLast(psf1(false), 1)},
                    BadFontCase{"Psf1TableCut", withoutLast(psf1(true), 1)},
                    BadFontCase{"Psf1Claims512Glyphs", patched(psf1(false), 2, 0x01)},
                    BadFontCase{"Psf2HeaderCut", firstBytes(psf2(), 31)},
                    BadFontCase{"Psf2HugeGlyphCount", patched(psf2(), 19, 0x7F)},
                    BadFontCase{"Psf2GlyphSizeMismatch", patched(psf2(), 20, 3)},
                    BadFontCase{"Psf2HeaderSizePastEnd", patched(psf2(), 9, 0x10)},
                    BadFontCase{"Psf2TableUnterminated", withoutLast(psf2(), 1)},
                    BadFontCase{"Psf2TableBadUtf8", patched(psf2(), 39, 0x41)}),
    [](const testing::TestParamInfo<BadFontCase>& info) { return std::string(info.param.name); });

TEST(PsfFontLoad, ReadsGzipCompressedFile) {
  const std::string path = (std::filesystem::temp_directory_path() / "gen-font-test.psf.gz").string();
  const Bytes data = psf1(true);
  gzFile file = gzopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(gzwrite(file, data.data(), static_cast<unsigned>(data.size())), static_cast<int>(data.size()));
  // Closing flushes the compressed data, so it has to happen before loadPsf opens the same path.
  gzclose(file);
  const PsfFont font = loadPsf(path);
  std::filesystem::remove(path);
  EXPECT_EQ(font.glyphs.size(), 256u);
  EXPECT_TRUE(font.hasUnicodeTable());
}

TEST(PsfFontLoad, MissingFileIsAnErrorNamingIt) {
  try {
    loadPsf("/nonexistent/font.psf.gz");
    // Reached only if loadPsf returns normally, so a missing exception fails the test.
    FAIL() << "no error";
  } catch (const FontError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/font.psf.gz"), std::string::npos);
  }
}

}  // namespace
}  // namespace noctavel::genfont
