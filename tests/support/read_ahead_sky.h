#pragma once
// The program over a copy of the built data, ready to draw both telescope
// views with their walks read ahead or read by the passes themselves, for
// the read-ahead walk tests.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "shell/chart_parts.h"
#include "support/real_data_program.h"
#include "support/test_files.h"

namespace noctavel::testing {

struct ReadAheadSky : RealDataProgram {
  ReadAheadSky() { readyForViews(); }

  // Both views at the centre in the polar form (or the stereographic one)
  // to magnitude `limit`, their walks read ahead from `prefetchFrom` faint
  // records on, cut as `pieces` says. The error's code and text, "" for
  // none.
  std::string draw(double ra, float dec, const std::string& field, bool polar, std::int64_t prefetchFrom,
                   FaintWalkPieces pieces = {}, float limit = 12.0f) {
    aimViews(ra, dec, field, limit);
    program.chartDisplay = {};
    TelescopeViewInputs in = telescopeViewInputsOf(program);
    in.prefetchFrom = prefetchFrom;
    in.walkPieces = pieces;
    TelescopeViewTables tables = telescopeViewTablesOf(program);
    const std::uint64_t pollsBefore = screen.screen.pollPoints();
    std::string failed;
    try {
      drawTelescopeViews(in, tables, selectionPagesOf(program), polar);
    } catch (const RuntimeError& error) {
      failed = std::to_string(error.code()) + " " + error.what();
    }
    polled = screen.screen.pollPoints() - pollsBefore;
    return failed;
  }

  // What the last drawing left behind, and the poll points it passed:
  // a walk read ahead polls where the plain pass polls.
  std::string drawnState() const {
    std::string out = RealDataProgram::drawnState();
    out.append(reinterpret_cast<const char*>(&polled), sizeof polled);
    return out;
  }

  std::uint64_t polled = 0;  // poll points of the last drawing
};

// A working copy's record-list index (the band index, a sector index) word
// by word: `headerWords`, then the offsets of `lists` lists and their end,
// then the lists' entries. To be damaged and written back.
struct RecordListWords {
  RecordListWords(std::filesystem::path indexFile, std::size_t headerWords, std::size_t lists)
      : file(std::move(indexFile)), bytes(test_support::readBytes(file)), header(headerWords), count(lists) {}

  std::uint32_t word(std::size_t at) const {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + 4 * at, 4);
    return value;
  }
  // The words of a list's entries, [begin, end).
  std::pair<std::size_t, std::size_t> entries(std::size_t list) const {
    const std::size_t first = header + count + 1;
    return {first + word(header + list), first + word(header + list + 1)};
  }
  // Word `to` names what word `from` names; the file is written again.
  void copy(std::size_t from, std::size_t to) {
    std::memcpy(bytes.data() + 4 * to, bytes.data() + 4 * from, 4);
    test_support::writeBytes(file, bytes);
  }

  std::filesystem::path file;
  std::vector<std::uint8_t> bytes;
  std::size_t header, count;
};

// Walks read ahead from no records on, and never.
inline constexpr std::int64_t kAlways = 0, kNever = std::numeric_limits<std::int64_t>::max();

}  // namespace noctavel::testing
