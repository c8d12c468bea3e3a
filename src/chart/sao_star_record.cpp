#include "chart/sao_star_record.h"

#include <algorithm>
#include <cmath>

namespace noctavel {

namespace {
constexpr double kCodeScale = kSaoCodeScale;

std::int32_t readInt32(const std::uint8_t* p) {
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  return static_cast<std::int32_t>(u);
}

void writeInt32(std::uint8_t* p, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t codeFor(double value, double unit, double low) {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // 12 h of 24 gives 1073741823.5, which rounds to 1073741824. The clamp comes before the cast
  // because an out-of-range conversion is undefined too.
  const double code = std::round(value / unit * kCodeScale);
  return static_cast<std::int32_t>(std::clamp(code, low, kCodeScale));
}
}  // namespace


SaoStarRecord decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize> bytes) {
  SaoStarRecord record;
  record.saoNumber = readInt32(&bytes[0]);
  // The cast restores the sign: bytes 0x92 0xFF make 0xFF92, which is -110, or magnitude -1.10.
  record.magnitudeCode = static_cast<std::int16_t>(bytes[4] | bytes[5] << 8);
  for (int i = 0; i < 3; ++i) record.spectralCode[i] = static_cast<char>(bytes[6 + i]);
  record.raCode = readInt32(&bytes[9]);
  record.decCode = readInt32(&bytes[13]);
  return record;
}

std::array<std::uint8_t, kSaoRecordSize> encodeSaoRecord(const SaoStarRecord& record) {
  std::array<std::uint8_t, kSaoRecordSize> bytes{};
  writeInt32(&bytes[0], record.saoNumber);
  const auto magnitude = static_cast<std::uint16_t>(record.magnitudeCode);
  bytes[4] = static_cast<std::uint8_t>(magnitude & 0xFF);
  bytes[5] = static_cast<std::uint8_t>(magnitude >> 8);
  for (int i = 0; i < 3; ++i) bytes[6 + i] = static_cast<std::uint8_t>(record.spectralCode[i]);
  writeInt32(&bytes[9], record.raCode);
  writeInt32(&bytes[13], record.decCode);
  return bytes;
}

// Hours are clamped, not wrapped: -1 h becomes code 0, not 23 h.
std::int32_t raCodeFor(double hours) { return codeFor(hours, 24.0, 0.0); }

std::int32_t decCodeFor(double degrees) { return codeFor(degrees, 90.0, -kCodeScale); }

}  // namespace noctavel
