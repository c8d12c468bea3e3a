/*
 * Decodes a binary star catalogue into a flat list of stars with magnitudes, colours and sky
 * positions. parseZoneFile checks the header and the sizes first, then walks the zones in order,
 * because a record does not name its zone: only the counts tell where it belongs. The two record
 * decoders return stored integers, and the scaling and the geometry of zone_grid.h are applied
 * afterwards in one place for both types.
 */
#include "zone_files.h"

#include <cmath>
#include <stdexcept>

#include "stellarium_tables.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kWideRecordBytes = 28;
constexpr std::size_t kPackedRecordBytes = 10;

// Built byte by byte from the highest down, so the host's byte order and alignment do not matter:
// 0A 04 5F 83 gives 0x835f040a. The caller must make sure that four bytes exist at the offset.
std::uint32_t unsigned32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return value;
}

std::int32_t signed32(std::string_view bytes, std::size_t offset) { return static_cast<std::int32_t>(unsigned32(bytes, offset)); }

// Bits [first, first + width) of a little-endian record, sign-extended when asked.
std::int32_t bitField(std::string_view record, int first, int width, bool isSigned) {
  // Goes bit by bit because fields cross byte borders: the field starting at bit 20 begins at bit
  // 4 of byte 2.
  std::uint64_t value = 0;
  for (int bit = 0; bit < width; ++bit) {
    const int at = first + bit;
    const auto byte = static_cast<unsigned char>(record[static_cast<std::size_t>(at / 8)]);
    value |= static_cast<std::uint64_t>((byte >> (at % 8)) & 1u) << bit;
  }
  // Two's complement: with width 20, all ones is 1048575 - 1048576 = -1.
  if (isSigned && (value >> (width - 1)) != 0) return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - (std::int64_t{1} << width));
  return static_cast<std::int32_t>(value);
}

// Filled by position in parseZoneFile, so the order of the members must match the order of the
// values there.
struct Header {
  std::int32_t type, level, magnitudeMinimum, magnitudeRange, magnitudeSteps;
};

// A record with its magnitude and B-V still as the bytes stored.
struct RawRecord {
  ZoneStar star;
  int magnitudeByte = 0;
  int bMinusVByte = 0;
};

// Bytes 16 to 23, the proper motions, are not read. The first word holds two fields: 0x01007FFF is
// HIP 32767 with component 1.
RawRecord wideRecord(std::string_view r) {
  RawRecord raw;
  ZoneStar& star = raw.star;
  const std::uint32_t first = unsigned32(r, 0);
  star.hip = static_cast<std::int32_t>(first & 0xffffff);
  star.component = static_cast<int>(first >> 24);
  star.offset0 = signed32(r, 4);
  star.offset1 = signed32(r, 8);
  raw.bMinusVByte = static_cast<unsigned char>(r[12]);
  raw.magnitudeByte = static_cast<unsigned char>(r[13]);
  star.spectralIndex = static_cast<std::uint16_t>(static_cast<unsigned char>(r[14]) | static_cast<unsigned char>(r[15]) << 8);
  star.parallax = signed32(r, 24);
  return raw;
}

// Bits 40 to 67, the proper motions, are skipped. The fields this type lacks keep their zero
// defaults.
RawRecord packedRecord(std::string_view r) {
  RawRecord raw;
  raw.star.offset0 = bitField(r, 0, 20, true);
  raw.star.offset1 = bitField(r, 20, 20, true);
  raw.bMinusVByte = bitField(r, 68, 7, false);
  raw.magnitudeByte = bitField(r, 75, 5, false);
  return raw;
}

}  // namespace

ZoneFile parseZoneFile(std::string_view bytes, const std::string& name) {
  auto refuse = [&](const std::string& problem) { return std::runtime_error(name + ": " + problem); };
  if (bytes.size() < kHeaderBytes) throw refuse("shorter than its header");
  if (signed32(bytes, 0) != kZoneFileMagic) throw refuse("wrong magic number, not a star catalogue file");
  const Header h{signed32(bytes, 4), signed32(bytes, 16), signed32(bytes, 20), signed32(bytes, 24), signed32(bytes, 28)};
  if (h.type != 0 && h.type != 1) throw refuse("record type " + std::to_string(h.type) + " unknown");
  // Must come before the shift below, which is undefined for a negative level; the upper limit
  // also bounds the zone count, at 20 << 16 = 1310720.
  if (h.level < 0 || h.level > kLargestGridLevel) throw refuse("grid level " + std::to_string(h.level) + " out of range");
  if (h.magnitudeSteps <= 0) throw refuse("magnitude steps not positive");

  const std::size_t zones = std::size_t{20} << (2 * h.level);
  const std::size_t recordBytes = h.type == 0 ? kWideRecordBytes : kPackedRecordBytes;
  std::size_t offset = kHeaderBytes;
  if (bytes.size() < offset + 4 * zones) throw refuse("shorter than its table of " + std::to_string(zones) + " zones");
  std::uint64_t total = 0;
  // Summed in 64 bits, as the 32-bit counts together could overflow. The size check before keeps
  // the subtraction below from wrapping, and the exact match keeps the record loop within the
  // bytes.
  for (std::size_t zone = 0; zone < zones; ++zone) total += unsigned32(bytes, offset + 4 * zone);
  if (bytes.size() - offset - 4 * zones != total * recordBytes) {
    throw refuse("its zones count " + std::to_string(total) + " stars, which does not match its size");
  }

  const std::vector<ZoneTriangle> triangles = zoneTriangles(h.level);
  // Length of one offset step on the tangent plane: at level 0 and type 1 it is 0.763932 / 524288,
  // about 1.457e-6.
  const double unit = zoneExtent(h.level) / std::ldexp(1.0, h.type == 0 ? 31 : 19);
  ZoneFile file;
  file.type = h.type;
  file.level = h.level;
  file.stars.reserve(static_cast<std::size_t>(total));
  std::size_t at = offset + 4 * zones;
  for (std::size_t zone = 0; zone < zones; ++zone) {
    // One frame serves all records of a zone; triangles and counts share the same zone order.
    const ZoneFrame frame = zoneFrame(triangles[zone]);
    const std::uint32_t count = unsigned32(bytes, offset + 4 * zone);
    for (std::uint32_t i = 0; i < count; ++i, at += recordBytes) {
      const std::string_view record = bytes.substr(at, recordBytes);
      const RawRecord raw = h.type == 0 ? wideRecord(record) : packedRecord(record);
      ZoneStar star = raw.star;
      star.zone = static_cast<int>(zone);
      // Computed in double, so nothing is truncated: minimum -2000, range 14000, steps 140 and
      // byte 50 give (-2000 + 5000) / 1000 = 3.0.
      star.magnitude =
          (h.magnitudeMinimum + static_cast<double>(raw.magnitudeByte) * h.magnitudeRange / h.magnitudeSteps) / 1000.0;
      // Byte 0 is -0.5 and byte 48 is 1.0; the 7 bits of type 1 reach 127 / 32 - 0.5 = 3.46875.
      star.bMinusV = raw.bMinusVByte / 32.0 - 0.5;
      star.position = skyDirectionOf(zoneDirection(frame, star.offset0 * unit, star.offset1 * unit));
      file.stars.push_back(star);
    }
  }
  return file;
}

ZoneFile readZoneFile(const std::filesystem::path& file) {
  return parseZoneFile(readWholeFile(file), file.filename().string());
}

// Index 0 needs an entry too, so an empty list makes even a star without a component throw.
std::string componentLetter(const std::vector<std::string>& letters, int component) {
  if (component < 0 || static_cast<std::size_t>(component) >= letters.size()) {
    throw std::runtime_error("component index " + std::to_string(component) + " beyond the component list");
  }
  return letters[static_cast<std::size_t>(component)];
}

}  // namespace noctavel::extract
