#include "shell/command_line.h"

#include <charconv>
#include <string_view>

#include "output/printer_target.h"

namespace noctavel {

namespace {

// A decimal number within [low, high], with or without a leading "+".
std::optional<double> numberIn(std::string_view text, double low, double high) {
  // from_chars does not accept a leading plus, so "+12.5" has it removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12h" fails. The range is tested in negated form because a
  // NaN fails both comparisons and is refused too.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) return std::nullopt;
  return value;
}

// Returns nothing when the export options agree. Without --export, a stray target or coordinate is
// an error rather than being ignored.
std::optional<std::string> exportProblem(const CommandLine& options) {
  if (!options.exportFile) {
    if (options.target || options.ra || options.dec) return "--target, --ra and --dec go with --export";
    return std::nullopt;
  }
  // Testing headless covers --script as well, because the caller has already refused one without
  // the other.
  if (options.headless) return "--export runs without --headless and --script";
  if (!pageFileFormat(*options.exportFile)) return "--export writes a .png or a .pdf file";
  if (options.target && (options.ra || options.dec)) return "--export takes --target or --ra and --dec, not both";
  // A half-given position ends here: --ra 5 without --dec passes the test above and fails this
  // one.
  if (!options.target && !(options.ra && options.dec)) return "--export needs --target NAME or --ra HOURS --dec DEGREES";
  return std::nullopt;
}

std::optional<std::string> atlasProblem(const CommandLine& options) {
  if (!options.atlas) {
    if (options.output || options.paper) return "--output and --paper go with --atlas";
    return std::nullopt;
  }
  if (options.headless || options.exportFile) return "--atlas runs without --headless, --script and --export";
  if (!options.output) return "--atlas needs --output NIGHT.pdf";
  const std::string extension = options.output->extension().string();
  if (extension != ".pdf" && extension != ".PDF") return "--output writes a .pdf file";
  return std::nullopt;
}

}  // namespace

std::variant<CommandLine, std::string> parseCommandLine(int argc, const char* const* argv) {
  CommandLine options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "--version") {
      options.help = arg == "--help";
      options.version = arg == "--version";
      return options;
    }
  }
  std::optional<std::string> timeText;  // read once the zone is known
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
    } else if (arg == "--site" || arg == "--time" || arg == "--zone") {
      const auto v = value(arg);
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      std::string problem;
      if (arg == "--site") {
        options.site = parseSite(*v, problem);
        if (!options.site) return "--site: " + problem;
      } else if (arg == "--zone") {
        options.zone = TimeZone::named(*v, problem);
        if (!options.zone) return "--zone: " + problem;
      } else {
        timeText = std::string(*v);
      }
    } else if (arg == "--export" || arg == "--target" || arg == "--ra" || arg == "--dec") {
      const auto v = value(arg);
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      if (arg == "--export") options.exportFile = std::filesystem::path(*v);
      if (arg == "--target") options.target = std::string(*v);
      if (arg == "--ra" && !(options.ra = numberIn(*v, 0, 24))) return "--ra takes hours from 0 to 24";
      if (arg == "--dec" && !(options.dec = numberIn(*v, -90, 90))) return "--dec takes degrees from -90 to 90";
    } else if (arg == "--atlas" || arg == "--output" || arg == "--paper") {
      const auto v = value(arg);
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      if (arg == "--atlas") options.atlas = std::filesystem::path(*v);
      if (arg == "--output") options.output = std::filesystem::path(*v);
      if (arg == "--paper") {
        if (*v != "a4" && *v != "letter") return "--paper takes a4 or letter";
        options.paper = std::string(*v);
      }
    } else if (arg == "--data" || arg == "--printer" || arg == "--script" || arg == "--scale") {
      const auto v = value(arg);
      if (!v || v->empty()) return std::string(arg) + " needs a value";
      if (arg == "--data") options.dataDir = std::filesystem::path(*v);
      if (arg == "--printer") {
        if (const auto problem = printerTargetProblem(*v)) return "--printer " + std::string(*v) + ": " + *problem;
        options.printer = std::filesystem::path(*v);
      }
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
  if (timeText) {
    // A time without an offset is local at the site: in --zone's zone, else
    // the machine's.
    std::string problem;
    options.time = parseTime(*timeText, options.zone.value_or(TimeZone::machine()), problem);
    if (!options.time) return "--time: " + problem;
  }
  if (options.headless != options.script.has_value()) return "--headless and --script go together";
  if (const auto problem = exportProblem(options)) return *problem;
  if (const auto problem = atlasProblem(options)) return *problem;
  return options;
}

}  // namespace noctavel
