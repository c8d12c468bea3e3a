#include "shell/command_line.h"

#include <charconv>
#include <string_view>

namespace noctavel {

std::variant<CommandLine, std::string> parseCommandLine(int argc, const char* const* argv) {
  CommandLine options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      (void)name;
      return std::string_view(argv[++i]);
    };
    if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--no-mouse") {
      options.noMouse = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--data" || arg == "--printer" || arg == "--script" || arg == "--scale") {
      const auto v = value(arg);
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      if (arg == "--data") options.dataDir = std::filesystem::path(*v);
      if (arg == "--printer") options.printer = std::filesystem::path(*v);
      if (arg == "--script") options.script = std::filesystem::path(*v);
      if (arg == "--scale") {
        int scale = 0;
        auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), scale);
        if (error != std::errc() || end != v->data() + v->size() || scale < 1 || scale > 8) {
          return "--scale takes a whole number from 1 to 8";
        }
        options.scale = scale;
      }
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  if (options.headless != options.script.has_value()) return "--headless and --script go together";
  return options;
}

}  // namespace noctavel
