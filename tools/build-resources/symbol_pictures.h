#pragma once
// The six 9 x 9 deep-sky symbols, drawn the way star charts usually mark
// each kind of object.

#include <string>
#include <vector>

#include "screen/image_block.h"

namespace noctavel::resources {

struct SymbolPicture {
  std::string fileName;  // "galaxy.grp" ...
  ImageBlock picture;
};

std::vector<SymbolPicture> deepSkySymbols();

}  // namespace noctavel::resources
