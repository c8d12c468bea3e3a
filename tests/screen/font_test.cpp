/*
 * Checks the two bitmap fonts and the conversions between code page 437, Unicode and UTF-8. The
 * glyph tests run once per entry of kFonts and fetch bitmaps through its function pointer as a
 * vector of row bytes, so the same shape predicates serve 16-row and 8-row glyphs. The predicates
 * judge shapes, such as blank halves, full rows or growing pixel counts, and not exact bitmaps, so
 * a redrawn glyph passes as long as it keeps its character's form. The table and text tests use no
 * font and call the conversion functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "screen/cp437.h"
#include "screen/font.h"

namespace noctavel {
namespace {

using Rows = std::vector<unsigned char>;

struct FontUnderTest {
  const char* name;
  int height;
  Rows (*glyph)(int code);
};

// Copies the rows out of the font array, which gives both fonts one type and lets glyphs be
// compared by content. The code is not range-checked here; callers stay within 0 to 255.
Rows glyph16(int code) { return Rows(kFont8x16[code], kFont8x16[code] + 16); }
Rows glyph8(int code) { return Rows(kFont8x8[code], kFont8x8[code] + 8); }

// GoogleTest finds this by argument-dependent lookup when it prints a test parameter; without it,
// a failure would show the struct as raw bytes.
void PrintTo(const FontUnderTest& font, std::ostream* os) { *os << font.name; }

const FontUnderTest kFonts[] = {{"Font8x16", 16, glyph16}, {"Font8x8", 8, glyph8}};

bool blank(const Rows& rows) {
  return std::all_of(rows.begin(), rows.end(), [](unsigned char r) { return r == 0; });
}

int setRowCount(const Rows& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](unsigned char r) { return r != 0; }));
}

// The second condition matters: a completely blank glyph also has a blank lower half and would
// otherwise pass. With 16 rows, rows 8 to 15 must be blank; with 8 rows, rows 4 to 7.
bool topHalfOnly(const Rows& rows) {
  return blank(Rows(rows.begin() + rows.size() / 2, rows.end())) && !blank(rows);
}

bool bottomHalfOnly(const Rows& rows) {
  return blank(Rows(rows.begin(), rows.begin() + rows.size() / 2)) && !blank(rows);
}

bool everyRowIs(const Rows& rows, unsigned char value) {
  return std::all_of(rows.begin(), rows.end(), [value](unsigned char r) { return r == value; });
}

// Blank rows, then full rows to the bottom (or, `fromTop`, full rows from the
// top, then blank), both present. The 8 x 16 font splits its half blocks
// 7 / 9 rows, so the halves are not checked for equal size.
bool blankThenFull(Rows rows, bool fromTop) {
  // The glyph is taken by value, so it can be turned upside down here without touching the
  // caller's copy, and one check then serves both directions.
  if (fromTop) std::reverse(rows.begin(), rows.end());
  const auto firstFull = std::find(rows.begin(), rows.end(), 0xFF);
  // The two iterator comparisons demand at least one row of each kind. Seven blank rows and nine
  // 0xFF rows put firstFull at index 7 and pass; an all-full glyph stops at begin, and a 0x0F row
  // above the full ones fails the blank check.
  return firstFull != rows.begin() && firstFull != rows.end() && blank(Rows(rows.begin(), firstFull)) &&
         everyRowIs(Rows(firstFull, rows.end()), 0xFF);
}

// Pixel counts of the set rows never fall (true) / never rise (false) from
// top to bottom, and do change: a triangle pointing up / down.
bool widensDownward(const Rows& rows, bool downward) {
  // Blank rows are left out, so padding above or below the triangle does not count as a width of
  // 0. Rows 0x18, 0x3C, 0x7E give 2, 4, 6.
  std::vector<int> widths;
  for (unsigned char r : rows) {
    if (r) widths.push_back(__builtin_popcount(r));
  }
  if (!downward) std::reverse(widths.begin(), widths.end());
  // The size test comes first because front and back are undefined on an empty vector. The last
  // comparison rejects a shape of constant width, which is_sorted alone would accept.
  return widths.size() > 1 && std::is_sorted(widths.begin(), widths.end()) && widths.front() < widths.back();
}

class FontGlyphs : public testing::TestWithParam<FontUnderTest> {};

TEST_P(FontGlyphs, EveryVisibleCodeHasPixels) {
  // Codes 0, 32 and 255 are left out because the next test requires them to be blank.
  for (int code = 1; code <= 254; ++code) {
    if (code == 32) continue;
    EXPECT_FALSE(blank(GetParam().glyph(code))) << "code " << code;
  }
}

TEST_P(FontGlyphs, NulSpaceAndNoBreakSpaceAreBlank) {
  for (int code : {0, 32, 255}) EXPECT_TRUE(blank(GetParam().glyph(code))) << "code " << code;
}

// A font that lets one glyph stand in for another (an arrow for a triangle, a
// single line for a double one) shows up as two codes with one bitmap.
TEST_P(FontGlyphs, NoTwoVisibleCodesShareAGlyph) {
  // Insertion reports false when an equal bitmap is already in the set. The blank codes must stay
  // out, since they would all count as repeats of each other.
  std::set<Rows> seen;
  for (int code = 1; code <= 254; ++code) {
    if (code == 32) continue;
    EXPECT_TRUE(seen.insert(GetParam().glyph(code)).second) << "code " << code << " repeats an earlier glyph";
  }
}

struct GlyphFact {
  int code;
  const char* fact;
  std::function<bool(const Rows&)> holds;
};

// Each fact must hold at both glyph heights, so none names a row number. The horizontal lines need
// two counts: one finds the 0xFF rows, the other makes sure no partly set row accompanies them.
// The vertical lines are told apart by width, at most 2 pixels for the single line and at least 3
// for the double one.
const GlyphFact kGlyphFacts[] = {
    {219, "full block is all ones", [](const Rows& g) { return everyRowIs(g, 0xFF); }},
    {221, "left half block", [](const Rows& g) { return everyRowIs(g, 0xF0); }},
    {222, "right half block", [](const Rows& g) { return everyRowIs(g, 0x0F); }},
    {220, "lower half block", [](const Rows& g) { return blankThenFull(g, false); }},
    {223, "upper half block", [](const Rows& g) { return blankThenFull(g, true); }},
    {196, "single horizontal line is one full row", [](const Rows& g) { return setRowCount(g) == 1 && std::count(g.begin(), g.end(), 0xFF) == 1; }},
    {205, "double horizontal line is two full rows", [](const Rows& g) { return setRowCount(g) == 2 && std::count(g.begin(), g.end(), 0xFF) == 2; }},
    {179, "single vertical line runs through every row", [](const Rows& g) { return g[0] != 0 && everyRowIs(g, g[0]) && __builtin_popcount(g[0]) <= 2; }},
    {186, "double vertical line runs through every row", [](const Rows& g) { return g[0] != 0 && everyRowIs(g, g[0]) && __builtin_popcount(g[0]) >= 3; }},
    {30, "up triangle widens downward", [](const Rows& g) { return widensDownward(g, true); }},
    {31, "down triangle narrows downward", [](const Rows& g) { return widensDownward(g, false); }},
    {248, "degree sign sits high", topHalfOnly},
    {'.', "full stop sits low", bottomHalfOnly},
    {'_', "underscore is a single low row", [](const Rows& g) { return setRowCount(g) == 1 && bottomHalfOnly(g); }},
};

TEST_P(FontGlyphs, GlyphsLookLikeTheirCharacters) {
  for (const auto& fact : kGlyphFacts) {
    EXPECT_TRUE(fact.holds(GetParam().glyph(fact.code))) << "code " << fact.code << ": " << fact.fact;
  }
}

// The last argument names each instance after its font, so a failing test shows Font8x16 or
// Font8x8 instead of an index. GoogleTest needs these names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothFonts, FontGlyphs, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<FontUnderTest>& info) { return std::string(info.param.name); });

// Code 0 is left out because it does not round-trip: it shows as a space, and the space converts
// back to 32.
TEST(Cp437Table, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code <= 255; ++code) {
    const auto back = unicodeToCp437(cp437ToUnicode(static_cast<unsigned char>(code)));
    // This has to be an ASSERT, since dereferencing an empty optional on the next line would be
    // undefined.
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code);
  }
}

TEST(Cp437Table, KnownCharacters) {
  const std::pair<unsigned char, char32_t> cases[] = {
      {0, U' '},    {1, U'☺'},   {16, U'►'},   {17, U'◄'}, {30, U'▲'}, {31, U'▼'},   {65, U'A'},
      {127, U'⌂'},  {128, U'Ç'}, {158, U'₧'}, {169, U'⌐'}, {176, U'░'}, {201, U'╔'}, {205, U'═'},
      {219, U'█'},  {224, U'α'}, {225, U'ß'},  {236, U'∞'}, {240, U'≡'}, {248, U'°'}, {250, U'·'},
      {254, U'■'},  {255, U'\u00A0'},
  };
  // The cast makes a failure print the code as a number; an unsigned char would be streamed as a
  // character.
  for (const auto& [code, cp] : cases) EXPECT_EQ(cp437ToUnicode(code), cp) << "code " << int(code);
}

TEST(Cp437Table, ReverseLookupTakesOnlyTableEntries) {
  EXPECT_EQ(unicodeToCp437(U' '), 32);  // the space itself, not code 0
  EXPECT_EQ(unicodeToCp437(U'☺'), 1);
  // Code 1 stands for a symbol, so the control character U+0001 itself has no entry. The same goes
  // for U+007F, as code 127 is the house sign.
  EXPECT_EQ(unicodeToCp437(U'\u0001'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'\u007F'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'😀'), std::nullopt);
}

TEST(Cp437Text, BoxDrawingRoundTripsThroughUtf8) {
  const std::string bytes = "\xC9\xCD\xCD\xCD\xCD\xBB";
  EXPECT_EQ(utf8ToCp437("╔════╗"), bytes);
  EXPECT_EQ(cp437ToUtf8(bytes), "╔════╗");
  const std::string box = "┌─┬─┐│╞═╪═╡░▒▓█ 12° ▲▼";
  EXPECT_EQ(cp437ToUtf8(utf8ToCp437(box)), box);
}

TEST(Cp437Text, ControlBytesShowAsTheirSymbols) {
  // The zero byte is appended separately because a string built from a plain literal would end at
  // it. It comes out as a space.
  EXPECT_EQ(cp437ToUtf8(std::string("\x01\x1E", 2) + std::string(1, '\0')), "☺▲ ");
}

TEST(Cp437Text, Utf8ToCp437Conversions) {
  // A well-formed character outside the code page costs one question mark however many bytes it
  // has. In a malformed sequence each bad byte costs one and reading resumes at the next byte: E2
  // 95 followed by x gives two question marks and keeps the x.
  const std::pair<std::string, std::string> cases[] = {
      {"Polaris 2h31m", "Polaris 2h31m"},  // ASCII unchanged
      {"a\tb\x01", "a\tb\x01"},            // so are ASCII control bytes
      {"é°", "\x82\xF8"},
      {"€x", "?x"},              // outside the code page
      {"😀", "?"},               // four-byte character outside it
      {"\xC3", "?"},             // cut-off sequence
      {"\x80z", "?z"},           // stray continuation byte
      {"\xC0\xAF", "??"},        // overlong form
      {"\xED\xA0\x80", "???"},   // surrogate
      {"\xE2\x95x", "??x"},      // bad continuation
      {"", ""},
  };
  for (const auto& [utf8, cp437] : cases) EXPECT_EQ(utf8ToCp437(utf8), cp437) << utf8;
}

}  // namespace
}  // namespace noctavel
