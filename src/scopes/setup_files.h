#pragma once
// The user-named set-up files of the working directory: which typed names may
// become one, and the list of those that exist.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace noctavel {

inline constexpr std::string_view kSetupExtension = ".sav";

// A typed set-up name (without its extension) that stays a plain file of the
// working directory once ".sav" is added: no dot, no directory separator.
bool isAcceptableSetupName(std::string_view name);

// Names of the regular files in the directory ending in ".sav" (any letter
// case), sorted, as the directory spells them.
std::vector<std::string> setupFileNames(const std::filesystem::path& directory);

}  // namespace noctavel
