#pragma once
// One key value of a seek: a text, an integer or a real, as the column it is
// compared with.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace noctavel {

class KeyValue {
public:
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  KeyValue(T value) : value_(static_cast<std::int64_t>(value)) {}
  KeyValue(double value) : value_(value) {}
  KeyValue(std::string_view text) : value_(std::string(text)) {}
  KeyValue(const char* text) : value_(std::string(text != nullptr ? text : "")) {}
  KeyValue(const std::string& text) : value_(text) {}

  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool isReal() const { return std::holds_alternative<double>(value_); }

  const std::string& text() const { return std::get<std::string>(value_); }
  std::int64_t integer() const { return std::get<std::int64_t>(value_); }
  double real() const { return std::get<double>(value_); }

private:
  std::variant<std::int64_t, double, std::string> value_;
};

}  // namespace noctavel
