#pragma once
// The typed-name field of the object and star prompts.

namespace noctavel {

// Holds every name of the name tables as people type it, blanks and all:
// the longest is 36 characters ("Great Star Cloud in Andromeda Galaxy"), and
// a compared name of the tables has at most 40. A test checks the shipped
// tables against it.
inline constexpr int kNameFieldLength = 40;

}  // namespace noctavel
