/*
 * Computes the sky line from a fixed position, the program's site and its set instant.
 */
#include "search/sky_line.h"

#include "shell/sky_instant.h"
#include "sky/sky_page_line.h"

namespace noctavel {

std::string skyLineOf(const Program& program, const EquatorialPosition& position) {
  return fixedPositionSkyLine(position, program.site, skyInstantOf(program));
}

}  // namespace noctavel
