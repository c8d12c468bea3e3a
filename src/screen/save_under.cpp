#include "screen/save_under.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/data_file_lookup.h"
#include "common/errors.h"
#include "common/file_replace.h"

namespace noctavel {

namespace {
// File layout: "NVSU", u32 planar byte count, the planar ImageBlock, then the
// text cells: u16 cell height, i16 first row, i16 first column, u16 rows,
// u16 columns, and 3 bytes a cell (character, foreground, background).
constexpr char kMagic[4] = {'N', 'V', 'S', 'U'};

// Low byte first. Negative values keep their two's complement bits: -1 goes out as FF FF, and i16
// turns that back into -1.
void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// A cursor over the loaded file; each read checks the remaining length through need before it
// touches a byte. It holds references only, so the bytes and the name must outlive it.
class Reader {
public:
  Reader(const std::vector<std::uint8_t>& bytes, const std::string& name) : bytes_(bytes), name_(name) {}
  int u16() {
    need(2);
    const int v = bytes_[pos_] | (bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
  }
  int i16() { return static_cast<std::int16_t>(u16()); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(u16()) | (static_cast<std::uint32_t>(u16()) << 16); }
  std::span<const std::uint8_t> take(size_t n) {
    need(n);
    std::span<const std::uint8_t> s(bytes_.data() + pos_, n);
    pos_ += n;
    return s;
  }

private:
  void need(size_t n) const {
    // Subtracting cannot wrap because pos_ never passes the size, while pos_ + n could overflow
    // for a huge n taken from a damaged file.
    if (bytes_.size() - pos_ < n) throw RuntimeError(ErrorCode::kReadPastEndOfFile, name_ + " is cut short");
  }
  const std::vector<std::uint8_t>& bytes_;
  const std::string& name_;
  size_t pos_ = 0;
};

// The owner of a slot file's name ("help-4711.rbg": 4711), or 0 for any
// other name.
pid_t slotFileOwner(std::string_view name) {
  for (std::string_view slot : kSaveUnderFiles) {
    const std::size_t dot = slot.rfind('.');
    if (slot.empty() || dot == std::string_view::npos) continue;
    const std::string_view stem = slot.substr(0, dot), ending = slot.substr(dot);
    if (name.size() <= stem.size() + 1 + ending.size() || !name.starts_with(stem) || !name.ends_with(ending) ||
        name[stem.size()] != '-') {
      continue;
    }
    const std::string_view digits = name.substr(stem.size() + 1, name.size() - stem.size() - 1 - ending.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error == std::errc() && end == digits.data() + digits.size() && pid > 0) return pid;
  }
  return 0;
}

}  // namespace

pid_t SaveUnderFiles::currentProcess() { return ::getpid(); }

std::filesystem::path SaveUnderFiles::fileOf(std::string_view name) const {
  const std::string text(name);
  const std::size_t dot = text.rfind('.');
  const std::string tag = "-" + std::to_string(owner_);
  if (dot == std::string::npos || dot == 0) return directory_ / (text + tag);
  return directory_ / (text.substr(0, dot) + tag + text.substr(dot));
}

void SaveUnderFiles::capture(const Screen& screen, int slot, int x1, int y1, int x2, int y2) const {
  if (slot < 1 || slot >= static_cast<int>(kSaveUnderFiles.size())) {
    throw RuntimeError(ErrorCode::kIllegalFunctionCall, "no SaveUnder slot " + std::to_string(slot));
  }
  const std::vector<std::uint8_t> planar = encodePlanar(screen.getImage(x1, y1, x2, y2));
  const SavedCells cells = screen.textGrid().saveCells(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                                       std::max(y1, y2));
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  put16(out, static_cast<int>(planar.size() & 0xFFFF));
  put16(out, static_cast<int>(planar.size() >> 16));
  out.insert(out.end(), planar.begin(), planar.end());
  put16(out, screen.textGrid().cellHeight());
  put16(out, cells.firstRow);
  put16(out, cells.firstColumn);
  put16(out, cells.rows);
  put16(out, cells.columns);
  for (const TextCell& c : cells.cells) {
    out.push_back(c.ch);
    out.push_back(static_cast<std::uint8_t>(c.foreground));
    out.push_back(static_cast<std::uint8_t>(c.background));
  }
  const std::string name(kSaveUnderFiles[slot]);
  if (!inMemory_) {
    try {
      replaceFile(fileOf(name), std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
      return;
    } catch (const FileWriteError&) {
      inMemory_ = true;
    }
  }
  kept_[name] = std::move(out);
}

void SaveUnderFiles::restore(Screen& screen, std::string_view file, int x, int y) const {
  const std::string name(file);
  if (!isPlainName(name)) throw RuntimeError(ErrorCode::kPathAccessError, "not a file of the working directory: " + name);
  std::vector<std::uint8_t> bytes;
  if (const auto kept = kept_.find(name); kept != kept_.end()) {
    bytes = kept->second;
  } else {
    std::ifstream stream(fileOf(name), std::ios::binary);
    if (!stream) throw RuntimeError(ErrorCode::kFileNotFound, name + " not found");
    bytes.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad()) throw RuntimeError(ErrorCode::kDeviceIoError, "cannot read " + name);
  }
  Reader reader(bytes, name);
  const auto magic = reader.take(4);
  if (!std::equal(magic.begin(), magic.end(), std::begin(kMagic))) {
    throw RuntimeError(ErrorCode::kCorruptFile, name + " is not a saved screen area");
  }
  const std::uint32_t planarBytes = reader.u32();
  const std::optional<ImageBlock> block = decodePlanar(reader.take(planarBytes));
  if (!block) throw RuntimeError(ErrorCode::kCorruptFile, name + " holds a damaged picture");
  SavedCells cells;
  const int cellHeight = reader.u16();
  cells.firstRow = reader.i16();
  cells.firstColumn = reader.i16();
  cells.rows = reader.u16();
  cells.columns = reader.u16();
  const auto raw = reader.take(static_cast<size_t>(cells.rows) * cells.columns * 3);
  for (size_t i = 0; i < raw.size(); i += 3) cells.cells.push_back({raw[i], raw[i + 1] & 15, raw[i + 2] & 15});

  screen.putImage(x, y, *block, PutMode::Replace);
  if (cellHeight == screen.textGrid().cellHeight()) screen.textGrid().restoreCells(cells, x, y);
}

void SaveUnderFiles::deleteAll() const {
  kept_.clear();
  std::error_code ignored;
  for (std::string_view name : kSaveUnderFiles) {
    if (!name.empty()) std::filesystem::remove(fileOf(name), ignored);
  }
}

void SaveUnderFiles::removeIfStale(const std::filesystem::directory_entry& entry) const {
  const pid_t owner = slotFileOwner(entry.path().filename().string());
  if (owner == 0 || owner == owner_ || !processIsGone(owner)) return;
  std::error_code ignored;
  if (entry.symlink_status(ignored).type() == std::filesystem::file_type::directory) return;
  std::filesystem::remove(entry.path(), ignored);
}

void SaveUnderFiles::removeStale() const {
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
    removeIfStale(*it);
  }
}

}  // namespace noctavel
