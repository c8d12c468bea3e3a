#pragma once
// The observing list: the targets of a night, kept as a plain text file in
// the working directory, one target a line: the name as the lookups find it,
// then, after a tab, an optional note. A list may also be read from a file
// of names or of "name,ra,dec" rows (hours and degrees, J2000).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sky/horizontal_coordinates.h"

namespace noctavel {

struct ObservingTarget {
  std::string name;
  std::string note;
  // A position given with the name ("name,ra,dec"): used when no lookup
  // finds the name.
  std::optional<EquatorialPosition> position;
  bool operator==(const ObservingTarget& other) const {
    const auto place = [](const ObservingTarget& t) {
      return t.position ? std::optional(std::pair(t.position->raHours, t.position->decDegrees)) : std::nullopt;
    };
    return name == other.name && note == other.note && place(*this) == place(other);
  }
};

struct ObservingList {
  std::vector<ObservingTarget> targets;
};

// The file the list of the run is kept in, and the extension of named lists.
inline constexpr const char* kObservingListFile = "observing.lst";
inline constexpr std::string_view kListExtension = ".lst";

// Limits of a list: more bytes than this is not a list a user wrote.
inline constexpr std::size_t kMaxListBytes = 1 << 20;
inline constexpr std::size_t kMaxListTargets = 5000;

// The targets of a list's text, and a message for each line that could not
// be used ("line 4: no name"). Blank lines and lines starting with '#' are
// skipped. A line with coordinates out of range keeps its name, without a
// position. Throws RuntimeError (bad file format) for a text that is no
// list at all: binary (NUL bytes or not UTF-8) or larger than the limits.
ObservingList parseObservingList(std::string_view text, std::vector<std::string>& problems);

// The list's text as it is saved: "name\tnote" or "name" a line.
std::string formatObservingList(const ObservingList& list);

// Reads a list file (throws RuntimeError: file not found, bad file format).
ObservingList readObservingList(const std::filesystem::path& file, std::vector<std::string>& problems);
// Writes the list whole, renamed into place.
void saveObservingList(const std::filesystem::path& file, const ObservingList& list);

// Adds a target unless one of that name (letter case aside) is there;
// returns whether it was added.
bool addTarget(ObservingList& list, const std::string& name);

// Named lists of the working directory: an acceptable name (as for set-ups)
// and the names of the "*.lst" files there, sorted.
bool isAcceptableListName(std::string_view name);
std::vector<std::string> listFileNames(const std::filesystem::path& directory);

}  // namespace noctavel
