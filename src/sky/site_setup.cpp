#include "sky/site_setup.h"

#include "common/field_reader.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "common/number_text.h"

namespace noctavel {

void loadSiteSetup(const std::filesystem::path& file, SiteSetup& setup) {
  FieldReader reader = FieldReader::fromFile(file);
  SiteSetup loaded = setup;
  loaded.site.latitude = reader.readNumber();
  loaded.site.longitude = reader.readNumber();
  loaded.site.elevation = reader.readNumber();
  const std::string timeText = reader.readText();
  const auto refuse = [&](const std::string& problem) {
    throw RuntimeError(ErrorCode::kCorruptFile, file.filename().string() + ": " + problem);
  };
  std::string problem = siteProblem(loaded.site);
  if (!problem.empty()) refuse(problem);
  // Without a fifth line, the file of a program that knew no zones: its
  // local times were the machine's.
  loaded.zone = TimeZone::machine();
  if (!reader.atEnd()) {
    auto zone = TimeZone::named(reader.readText(), problem);
    if (!zone) refuse(problem);
    loaded.zone = *zone;
  }
  auto time = parseTime(timeText, loaded.zone, problem);
  if (!time) refuse(problem);
  loaded.time = *time;
  setup = loaded;
}

void saveSiteSetup(const std::filesystem::path& file, const SiteSetup& setup) {
  const std::string crlf = "\r\n";
  replaceFile(file, savedNumberText(setup.site.latitude) + " " + crlf + savedNumberText(setup.site.longitude) + " " +
                        crlf + savedNumberText(setup.site.elevation) + " " + crlf + setup.time.text + crlf +
                        setup.zone.name() + crlf);
}

}  // namespace noctavel
