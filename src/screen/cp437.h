#pragma once
// Code page 437, the character set of the text screen, and its mapping to
// Unicode: the graphic symbols for 1..31 and 127, box drawing, blocks and the
// Latin, Greek and mathematical characters of 128..254. Text shown on screen
// is CP437 bytes; scripts and text dumps are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace noctavel {

// The Unicode character shown for a CP437 code (0 shows as U+0020 and 255 as
// U+00A0, both blank).
char32_t cp437ToUnicode(unsigned char code);

// The CP437 code whose table entry is exactly `cp`; U+0020 gives 32, not 0.
std::optional<unsigned char> unicodeToCp437(char32_t cp);

// Each CP437 byte as the UTF-8 encoding of its Unicode character.
std::string cp437ToUtf8(std::string_view cp437Text);

// UTF-8 to CP437 bytes. ASCII bytes (below 0x80) pass through unchanged;
// characters outside code page 437 and malformed UTF-8 become '?'.
std::string utf8ToCp437(std::string_view utf8Text);

}  // namespace noctavel
