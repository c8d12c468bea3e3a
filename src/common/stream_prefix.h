#pragma once
// The first bytes of a stream, read in pieces: a file far below the limit
// costs only its own size, and one far above it only the limit.

#include <cstddef>
#include <istream>
#include <string>

namespace noctavel {

// Up to `limit` bytes from the stream's position. Check the stream's bad()
// afterwards for a read error.
std::string readStreamPrefix(std::istream& in, std::size_t limit);

}  // namespace noctavel
