#pragma once
// The 17-byte record of the faint-star files "sao.dat", "saonorth.dat" and
// "saosouth.dat": no padding, little-endian integers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace noctavel {

inline constexpr std::size_t kSaoRecordSize = 17;
inline constexpr double kSaoCodeScale = 2147483647.0;  // a position code's full scale

struct SaoStarRecord {
  std::int32_t saoNumber = 0;
  std::int16_t magnitudeCode = 0;            // magnitude x 100
  std::array<char, 3> spectralCode{};         // class letter, subclass digit, free
  std::int32_t raCode = 0;                   // hours x 2147483647 / 24
  std::int32_t decCode = 0;                  // degrees x 2147483647 / 90

  // Inline: the walks ask every record.
  double rightAscensionHours() const { return raCode * 24.0 / kSaoCodeScale; }
  double declinationDegrees() const { return decCode * 90.0 / kSaoCodeScale; }
  float magnitude() const { return static_cast<float>(magnitudeCode) / 100.0f; }
  std::string_view spectralText() const { return {spectralCode.data(), spectralCode.size()}; }

  bool operator==(const SaoStarRecord&) const = default;
};

SaoStarRecord decodeSaoRecord(std::span<const std::uint8_t, kSaoRecordSize> bytes);
std::array<std::uint8_t, kSaoRecordSize> encodeSaoRecord(const SaoStarRecord& record);

// The codes nearest to a position (the inverse of the decoding above), for
// the tools that write the files; out-of-range values are clamped.
std::int32_t raCodeFor(double hours);
std::int32_t decCodeFor(double degrees);

}  // namespace noctavel
