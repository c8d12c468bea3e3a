/*
 * Turns a list of constellations into the text of two lookup files and writes text to disk. Both
 * texts come from linesOf, which picks its pair of fields by a flag, folds the second to ASCII and
 * checks both before joining them. withIauSpelling is a separate step that a caller applies to the
 * list first: an entry whose genitive is still empty makes showconFileText throw. Text that does
 * not suit the format raises an exception rather than being altered or skipped.
 */
#include "constellation_files.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace noctavel::extract {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 12> kFoldings{{
    {"ä", 'a'}, {"á", 'a'}, {"à", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ë", 'e'},
    {"í", 'i'}, {"ó", 'o'}, {"ö", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ç", 'c'},
}};

struct Spelling {
  std::string_view abbreviation;
  std::string_view name;
  std::string_view genitive;
};

constexpr std::array<Spelling, 2> kIauSpellings{{
    {"CrA", "Corona Australis", "Coronae Australis"},
    {"Cru", "Crux", "Crucis"},
}};

void requireField(const std::string& text) {
  // The format has no escaping, so a comma, quote or line break inside a field would shift or
  // split the fields of its line. The empty test stands first because front() and back() need at
  // least one character.
  if (text.empty() || text.find_first_of(",\"\r\n") != std::string::npos || text.front() == ' ' ||
      text.back() == ' ') {
    throw std::runtime_error("constellation text unfit for the field format: \"" + text + "\"");
  }
}

std::string linesOf(const std::vector<ConstellationName>& names, bool designationSuffixes) {
  std::string text;
  for (const ConstellationName& entry : names) {
    const std::string first = designationSuffixes ? entry.abbreviation : entry.label;
    const std::string second = asciiFolded(designationSuffixes ? entry.genitive : entry.name);
    requireField(first);
    requireField(second);
    text += first + "," + second + "\n";
  }
  return text;
}

}  // namespace

std::string asciiFolded(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out += utf8[i++];
      continue;
    }
    bool folded = false;
    for (const auto& [from, to] : kFoldings) {
      // The comparison is by bytes: "ö" takes two in UTF-8, so i moves on by the length of the
      // table's text and not by one.
      if (std::string_view(utf8).substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        folded = true;
        break;
      }
    }
    if (!folded) throw std::runtime_error("no ASCII form for a character of \"" + utf8 + "\"");
  }
  return out;
}

std::vector<ConstellationName> withIauSpelling(std::vector<ConstellationName> names) {
  for (ConstellationName& entry : names) {
    for (const Spelling& spelling : kIauSpellings) {
      if (entry.abbreviation != spelling.abbreviation) continue;
      entry.name = spelling.name;
      entry.genitive = spelling.genitive;
    }
  }
  return names;
}

std::string constellationFileText(const std::vector<ConstellationName>& names) { return linesOf(names, false); }

std::string showconFileText(const std::vector<ConstellationName>& names) { return linesOf(names, true); }

void writeTextFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // The stream buffers its output, so a full disk may show only when the buffer is flushed.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace noctavel::extract
