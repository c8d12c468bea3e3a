// Fuzz target: scopes.sav and its checks. A set-up the checks take is one
// the views can draw, and saving it and reading it back gives it back.
#include <cstdint>
#include <cstdlib>

#include "common/errors.h"
#include "fuzz_files.h"
#include "scopes/scope_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace noctavel;
  const auto file = fuzz::writeFile("scopes.sav", {data, size});
  ScopeSetup loaded = builtInScopeSetup();
  try {
    loadScopeSetup(file, loaded);
  } catch (const RuntimeError&) {
    if (loaded != builtInScopeSetup()) std::abort();  // a damaged file leaves the set-up alone
    return 0;
  }
  if (setupRefusal(loaded)) return 0;
  if (!isDrawableSetup(loaded)) std::abort();
  const auto again = fuzz::folder() / "again.sav";
  saveScopeSetup(again, loaded);
  ScopeSetup reread;
  loadScopeSetup(again, reread);
  if (reread != loaded) std::abort();
  return 0;
}
