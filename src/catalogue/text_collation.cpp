/*
 * Compares two texts byte by byte after trimming and case folding, and lets length decide when one
 * is a prefix of the other.
 */
#include "catalogue/text_collation.h"

#include <algorithm>

namespace noctavel {

namespace {
// Folding down rather than up matters for the bytes between 'Z' and 'a': '_' (95) sorts before
// every letter.
unsigned char foldedToLower(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}
}  // namespace

int compareCatalogueText(std::string_view a, std::string_view b) {
  a = withoutTrailingBlanks(a);
  b = withoutTrailingBlanks(b);
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = foldedToLower(a[i]);
    const unsigned char y = foldedToLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // "Ab " against "abc" is trimmed to 2 and 3 bytes, agrees over the first 2 and gives -1.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace noctavel
