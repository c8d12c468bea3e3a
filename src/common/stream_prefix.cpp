/*
 * Asks for at most 4096 bytes at a time, so a limit of 5000 reads 4096 and then 904; a short piece
 * is kept and ends the loop.
 */
#include "common/stream_prefix.h"

#include <algorithm>
#include <array>

namespace noctavel {

std::string readStreamPrefix(std::istream& in, std::size_t limit) {
  std::string text;
  std::array<char, 4096> piece;
  while (text.size() < limit) {
    const std::size_t wanted = std::min(piece.size(), limit - text.size());
    in.read(piece.data(), static_cast<std::streamsize>(wanted));
    text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::size_t>(in.gcount()) < wanted) break;
  }
  return text;
}

}  // namespace noctavel
