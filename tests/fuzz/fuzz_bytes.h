#pragma once
// Takes typed values off a fuzz input, front to back; an input used up gives
// zeros and empty texts, so every input makes a whole case.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace noctavel::fuzz {

class FuzzBytes {
public:
  explicit FuzzBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return next_ < bytes_.size() ? bytes_[next_++] : 0; }
  template <typename T>
  T value() {
    unsigned char raw[sizeof(T)] = {};
    for (unsigned char& b : raw) b = byte();
    T v;
    std::memcpy(&v, raw, sizeof(T));
    return v;
  }
  // A text of up to `longest` bytes: its length first.
  std::string text(std::size_t longest) {
    std::string s(byte() % (longest + 1), '\0');
    for (char& c : s) c = static_cast<char>(byte());
    return s;
  }
  // What is left, as text.
  std::string rest() {
    std::string s(reinterpret_cast<const char*>(bytes_.data()) + next_, bytes_.size() - next_);
    next_ = bytes_.size();
    return s;
  }

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

}  // namespace noctavel::fuzz
