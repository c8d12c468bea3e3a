#include "shell/views_warm_up.h"

#include <exception>
#include <memory>

#include "chart/telescope_views.h"
#include "shell/chart_parts.h"
#include "shell/main_loop.h"

namespace noctavel {

namespace {

// One step at each idle turn: a warm-up read is dropped once it is done; a
// set-up not tried yet is tried once (most read nothing ahead, and start
// nothing).
void warmUpStep(Program& program) {
  try {
    if (program.viewsWarmUp) {
      if (program.viewsWarmUp->done()) {
        program.viewsWarmUp->giveRoomTo(program.chartDisplay);
        program.viewsWarmUp.reset();
        program.viewsWarm = true;
      }
      return;
    }
    if (program.viewsWarm || program.viewsWarmUpTried == program.scopes) return;
    program.viewsWarmUpTried = program.scopes;
    // The walks a right click at the views' centre would start.
    auto warmUp = std::make_unique<ViewsWarmUp>(telescopeViewInputsOf(program), rightClickDrawsPolarViews(program));
    if (warmUp->started()) program.viewsWarmUp = std::move(warmUp);
  } catch (const std::exception&) {
    // No thread or memory to be had: the first wide drawing warms up itself,
    // and the program never hears of it.
    program.viewsWarmUp.reset();
    program.viewsWarm = true;
  }
}

}  // namespace

void warmUpViewsWhenIdle(Program& program) {
  program.screen.onIdle([&program] { warmUpStep(program); });
}

void endViewsWarmUp(Program& program) {
  program.viewsWarmUp.reset();
  program.viewsWarmUpTried = program.scopes;  // the drawing warms its own set-up up
}

}  // namespace noctavel
