#include "hipparcos_extras.h"

#include <cstring>
#include <stdexcept>

#include "stellarium_tables.h"

namespace noctavel::extract {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kRecordBytes = 28;
constexpr int kZonesAtLevelZero = 20;
constexpr int kLargestLevel = 8;

std::uint32_t littleEndian32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return value;
}

std::int32_t signed32(std::string_view bytes, std::size_t offset) {
  return static_cast<std::int32_t>(littleEndian32(bytes, offset));
}

std::uint16_t littleEndian16(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

}  // namespace

std::vector<std::string> splitSpectralList(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

void decodeHipparcosCatalogue(std::string_view bytes, const std::vector<std::string>& spectralTypes,
                              std::map<std::int32_t, HipparcosExtra>& byHip) {
  if (bytes.size() < kHeaderBytes) throw std::runtime_error("star catalogue shorter than its header");
  const std::int32_t level = signed32(bytes, 16);
  const std::int32_t magnitudeMinimum = signed32(bytes, 20);
  const std::int32_t magnitudeRange = signed32(bytes, 24);
  const std::int32_t magnitudeSteps = signed32(bytes, 28);
  if (level < 0 || level > kLargestLevel || magnitudeSteps <= 0) throw std::runtime_error("star catalogue header out of range");

  std::size_t zones = kZonesAtLevelZero;
  for (int i = 0; i < level; ++i) zones *= 4;
  std::size_t offset = kHeaderBytes;
  if (bytes.size() < offset + 4 * zones) throw std::runtime_error("star catalogue shorter than its zone table");
  std::uint64_t stars = 0;
  for (std::size_t zone = 0; zone < zones; ++zone) stars += littleEndian32(bytes, offset + 4 * zone);
  offset += 4 * zones;
  if (bytes.size() != offset + stars * kRecordBytes) {
    throw std::runtime_error("star catalogue size does not match its " + std::to_string(stars) + " stars");
  }

  for (std::uint64_t i = 0; i < stars; ++i, offset += kRecordBytes) {
    const std::int32_t hip = static_cast<std::int32_t>(littleEndian32(bytes, offset) & 0xffffff);
    if (hip == 0) continue;  // Tycho stars without a Hipparcos number
    const unsigned magnitudeByte = static_cast<unsigned char>(bytes[offset + 13]);
    const std::uint16_t spectralIndex = littleEndian16(bytes, offset + 14);
    const std::int32_t parallax = signed32(bytes, offset + 24);

    HipparcosExtra extra;
    extra.magnitude =
        (magnitudeMinimum + static_cast<double>(magnitudeByte) * magnitudeRange / magnitudeSteps) / 1000.0;
    if (spectralIndex >= spectralTypes.size()) {
      throw std::runtime_error("HIP " + std::to_string(hip) + ": spectral index beyond the spectral list");
    }
    extra.spectralType = spectralTypes[spectralIndex];
    extra.parallaxMas = parallax / 100.0;
    byHip.emplace(hip, std::move(extra));
  }
}

std::map<std::int32_t, HipparcosExtra> readHipparcosExtras(const std::filesystem::path& starsDirectory) {
  const std::vector<std::string> spectralTypes =
      splitSpectralList(readWholeFile(starsDirectory / "stars_hip_sp_0v0_4.cat"));
  std::map<std::int32_t, HipparcosExtra> byHip;
  for (const char* name : {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat"}) {
    decodeHipparcosCatalogue(readWholeFile(starsDirectory / name), spectralTypes, byHip);
  }
  return byHip;
}

}  // namespace noctavel::extract
