/*
 * Capitalises first, then drops separators; a text of separators alone gives an empty key.
 */
#include "catalogue/name_keys.h"

#include "common/text_case.h"

namespace noctavel {

std::string nameKey(std::string_view text) {
  std::string key;
  for (char c : upperCase(text)) {
    if (c != ' ' && c != '-' && c != '\'') key += c;
  }
  return key;
}

}  // namespace noctavel
