#pragma once
// The night on paper: the booklet of an observing list, from the command
// line (--atlas LIST --output NIGHT.pdf) or the list window's print key.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "output/night_booklet.h"
#include "plan/observing_list.h"
#include "shell/program.h"

namespace noctavel {

struct AtlasRequest {
  std::filesystem::path list;
  std::filesystem::path output;
  PaperSize paper = PaperSize::A4;
};

// The most targets one booklet takes (a page each); a longer list is
// refused whole rather than drawn for hours into memory.
inline constexpr std::size_t kMaxBookletTargets = 1000;

// Why the booklet cannot be written under that name ("" when it can): an
// existing directory, link, FIFO or other file that is not a regular file,
// or a folder that does not exist.
std::string outputPathProblem(const std::filesystem::path& output);

// The booklet of a list at the program's site and time, each target's
// finder chart drawn on the screen. Throws RuntimeError.
std::vector<std::uint8_t> nightBookletPdf(Program& program, const ObservingList& list, PaperSize paper);

// Loads the resources, reads the list, writes the booklet whole. Returns 0,
// or 2 with the reasons on `errors` (a list that cannot be read or holds
// more than kMaxBookletTargets, an output that cannot be written or is the
// list itself), leaving no file under the output's name; lines of the list that cannot be used are
// reported and left out, names not found get a "not found" row.
int writeNightAtlas(Program& program, const AtlasRequest& request, std::ostream& errors);

// The list window's print key: the booklet of the run's list to the printer:
// a PDF to a .pdf target or the print queue, PNG pictures to a .png target
// (page 1 under its name, page n beside it as NAME-n.png). The Epson stream
// cannot take it: a RuntimeError.
void printNightBooklet(Program& program);

}  // namespace noctavel
