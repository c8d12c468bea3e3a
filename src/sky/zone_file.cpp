#include "sky/zone_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace noctavel {

namespace {

// The beginning of time: changes written earlier count from here.
constexpr std::int64_t kEarliest =
    std::chrono::sys_days{std::chrono::year{-32767} / 1 / 1}.time_since_epoch().count() * std::int64_t{86400};

// No zone file comes near this; a larger one is not read.
constexpr std::size_t kLargestZoneFile = 1 << 20;

constexpr std::array<std::string_view, 11> kBesideTheZones = {
    "Factory",     "iso3166.tab", "right",     "+VERSION",    "version",          "zone.tab",
    "zone1970.tab", "zonenow.tab", "tzdata.zi", "leapseconds", "leap-seconds.list"};

bool isZonePart(std::string_view part) {
  if (part.empty() || part.front() == '.' || part.substr(0, 5) == "posix") return false;
  if (std::find(kBesideTheZones.begin(), kBesideTheZones.end(), part) != kBesideTheZones.end()) return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '+' || c == '-';
  });
}

// Big-endian reads within the file's bytes.
class Bytes {
public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool has(std::size_t count) const { return count <= bytes_.size() - at_; }
  std::uint64_t number(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes_[at_++]);
    return value;
  }
  std::string_view take(std::size_t count) {
    std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  void skip(std::size_t count) { at_ += count; }

private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct Counts {
  std::uint32_t utLocal, standardWall, leaps, changes, types, characters;
  std::size_t dataSize(int timeSize) const {
    return std::size_t{changes} * (timeSize + 1) + std::size_t{types} * 6 + characters +
           std::size_t{leaps} * (timeSize + 4) + standardWall + utLocal;
  }
};

// "TZif", the version, 15 bytes kept free, then the six counts.
std::optional<Counts> readHeader(Bytes& in, char& version) {
  if (!in.has(44) || in.take(4) != "TZif") return std::nullopt;
  version = in.take(1)[0];
  in.skip(15);
  Counts c{};
  for (std::uint32_t* count : {&c.utLocal, &c.standardWall, &c.leaps, &c.changes, &c.types, &c.characters}) {
    *count = static_cast<std::uint32_t>(in.number(4));
    if (*count > kLargestZoneFile) return std::nullopt;
  }
  if (c.types == 0 || c.types > 256 || c.characters == 0) return std::nullopt;
  return c;
}

std::optional<std::string> zoneNameInPath(std::string_view path) {
  const std::size_t folder = path.rfind("zoneinfo");
  if (folder == std::string_view::npos) return std::nullopt;
  const std::size_t slash = path.find('/', folder);
  if (slash == std::string_view::npos) return std::nullopt;
  return std::string(path.substr(slash + 1));
}

}  // namespace

bool isZoneName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (std::size_t from = 0;;) {
    const std::size_t slash = name.find('/', from);
    if (!isZonePart(name.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from)))
      return false;
    if (slash == std::string_view::npos) return true;
    from = slash + 1;
  }
}

std::shared_ptr<const ZoneOffsets> zoneFromFileBytes(std::string_view bytes) {
  Bytes in(bytes);
  char version = 0;
  std::optional<Counts> counts = readHeader(in, version);
  int timeSize = 4;
  if (counts && version != '\0') {
    // The second part, with 64-bit times, follows the first.
    if (!in.has(counts->dataSize(4))) return nullptr;
    in.skip(counts->dataSize(4));
    counts = readHeader(in, version);
    timeSize = 8;
  }
  if (!counts || !in.has(counts->dataSize(timeSize))) return nullptr;

  struct Type {
    std::int32_t offset;
    bool daylight;
    std::uint8_t abbreviation;
  };
  std::vector<std::int64_t> starts(counts->changes);
  for (std::int64_t& start : starts) {
    const std::uint64_t raw = in.number(timeSize);
    start = timeSize == 8 ? static_cast<std::int64_t>(raw) : static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    start = std::max(start, kEarliest);
  }
  std::vector<std::uint8_t> typeOfChange(counts->changes);
  for (std::uint8_t& type : typeOfChange) {
    type = static_cast<std::uint8_t>(in.number(1));
    if (type >= counts->types) return nullptr;
  }
  std::vector<Type> types(counts->types);
  for (Type& type : types) {
    type.offset = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.number(4)));
    type.daylight = in.number(1) != 0;
    type.abbreviation = static_cast<std::uint8_t>(in.number(1));
    if (type.abbreviation >= counts->characters || type.offset < -26 * 3600 || type.offset > 26 * 3600) return nullptr;
  }
  // Before the first change: the first standard-time offset (else the
  // first offset). Of changes at one instant the last holds.
  std::vector<std::pair<std::int64_t, const Type*>> changes;
  if (starts.empty() || starts.front() != kEarliest) {
    auto standard = std::find_if(types.begin(), types.end(), [](const Type& t) { return !t.daylight; });
    changes.emplace_back(kEarliest, standard != types.end() ? &*standard : &types.front());
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!changes.empty() && starts[i] < changes.back().first) return nullptr;  // out of order
    if (!changes.empty() && starts[i] == changes.back().first)
      changes.back().second = &types[typeOfChange[i]];
    else
      changes.emplace_back(starts[i], &types[typeOfChange[i]]);
  }

  // A change to the same offset (of another name or season) changes no
  // offset or local time.
  auto zone = std::make_shared<ZoneOffsets>();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const Type& type = *changes[i].second;
    if (i > 0 && changes[i - 1].second->offset == type.offset) continue;
    zone->starts.push_back(changes[i].first);
    zone->offsets.push_back(type.offset);
  }
  zone->smallest = *std::min_element(zone->offsets.begin(), zone->offsets.end());
  zone->largest = *std::max_element(zone->offsets.begin(), zone->offsets.end());
  return zone;
}

std::shared_ptr<const ZoneOffsets> readZone(std::string_view name) {
  if (!isZoneName(name)) return nullptr;
  const std::string path = std::string(kZoneDirectory) + '/' + std::string(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::string bytes;
  struct stat about {};
  if (::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0 &&
      static_cast<std::size_t>(about.st_size) <= kLargestZoneFile) {
    bytes.resize(static_cast<std::size_t>(about.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  return bytes.empty() ? nullptr : zoneFromFileBytes(bytes);
}

std::optional<std::string> systemZoneName() {
  constexpr const char* kLocaltime = "/etc/localtime";
  struct stat about {};
  if (::lstat(kLocaltime, &about) == 0 && S_ISLNK(about.st_mode)) {
    // The zone the link leads to in the end, unless that is one of the
    // "posix" copies: then the name the link itself gives.
    std::optional<std::string> name;
    if (char* resolved = ::realpath(kLocaltime, nullptr)) {
      name = zoneNameInPath(resolved);
      std::free(resolved);
    }
    if (name && (name->rfind("posix", 0) == 0)) {
      std::string target(static_cast<std::size_t>(about.st_size) + 1, '\0');
      const ssize_t length = ::readlink(kLocaltime, target.data(), target.size());
      name = length > 0 ? zoneNameInPath(std::string_view(target.data(), static_cast<std::size_t>(length)))
                        : std::nullopt;
    }
    return name;
  }
  std::ifstream named("/etc/timezone");
  std::string line;
  if (named && std::getline(named, line) && !line.empty()) return line;
  return std::nullopt;
}

std::int32_t ZoneOffsets::offsetSecondsAt(std::int64_t instantUtc) const {
  const auto after = std::upper_bound(starts.begin(), starts.end(), instantUtc);
  return offsets[after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin()) - 1];
}

int ZoneOffsets::instantsOfLocal(std::int64_t localSeconds, std::int64_t instants[2]) const {
  // Each offset in force between localSeconds - largest and
  // localSeconds - smallest may give an instant; it does where the instant
  // falls within the time that offset holds.
  const std::int64_t earliest = localSeconds - largest, latest = localSeconds - smallest;
  const auto after = std::upper_bound(starts.begin(), starts.end(), earliest);
  int count = 0;
  for (std::size_t k = after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin()) - 1;
       k < starts.size() && (k == 0 || starts[k] <= latest) && count < 2; ++k) {
    const std::int64_t instant = localSeconds - offsets[k];
    if ((k == 0 || instant >= starts[k]) && (k + 1 == starts.size() || instant < starts[k + 1]))
      instants[count++] = instant;
  }
  return count;
}

}  // namespace noctavel
