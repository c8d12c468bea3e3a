#pragma once
// Writes the assembled fonts as the C++ definitions declared in
// src/screen/font.h.

#include <string>
#include <vector>

#include "glyph_sources.h"

namespace noctavel::genfont {

struct NamedFont {
  std::string arrayName;  // e.g. kFont8x16
  int height = 0;
  AssembledFont font;
};

std::string fontSource(const std::vector<NamedFont>& fonts, const std::vector<std::string>& sourceFiles);

// Writes `text` to `path` through a temporary file, so that a failed run
// never leaves a half-written source behind for the build to pick up.
void writeFileAtomically(const std::string& path, const std::string& text);

}  // namespace noctavel::genfont
