// Fuzz target: site.sav. A file that reads is a site on the Earth, and the
// set-up saved from it reads back the same.
#include <cstdint>
#include <cstdlib>

#include "common/errors.h"
#include "fuzz_files.h"
#include "sky/site_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  const auto file = fuzz::writeFile("site.sav", {data, size});
  SiteSetup loaded;
  try {
    loadSiteSetup(file, loaded);
  } catch (const RuntimeError&) {
    return 0;
  }
  if (!siteProblem(loaded.site).empty()) std::abort();
  const auto again = fuzz::folder() / "again.sav";
  saveSiteSetup(again, loaded);
  SiteSetup reread;
  loadSiteSetup(again, reread);  // an error here is a fault: what was saved must read
  if (reread.site.latitude != loaded.site.latitude || reread.site.longitude != loaded.site.longitude ||
      reread.site.elevation != loaded.site.elevation || reread.time.text != loaded.time.text ||
      reread.time.fixedUtc != loaded.time.fixedUtc)
    std::abort();
  return 0;
}
