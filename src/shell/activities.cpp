#include "shell/night_atlas.h"
#include "shell/activities.h"

#include "output/help_viewer.h"
#include "output/print_screen.h"
#include "scopes/scope_dialog.h"
#include "search/information_pages.h"
#include "search/search_menu.h"
#include "shell/chart_parts.h"
#include "shell/error_trap.h"
#include "shell/key_handlers.h"
#include "shell/pan_mode.h"
#include "shell/search_inputs.h"
#include "shell/sky_instant.h"
#include "shell/sky_on_chart.h"
#include "shell/unwritable_directory.h"

namespace noctavel {

void installActivities(Program& program) {
  Activities& a = program.activities;
  a.drawTelescopeViews = drawTelescopeViewsOf;
  a.editScopeSetup = [](Program& p) {
    // Saving is the dialog's last step: one that cannot be written leaves the set-up in effect.
    savingIfWritable(p, [&] {
      editScopeSetup({p.screen, p.window, p.saveUnder}, p.scopes, p.shell.setupName, p.directory);
    });
  };
  a.customisedSearch = [](Program& p) { customisedSearch(searchInputsOf(p)); };
  a.skyPicker = [](Program& p) { pickSkyCentre(skyPickerInputsOf(p)); };
  a.panMode = panMode;
  a.helpViewer = [](Program& p) { showHelp({p.screen, p.window, p.saveUnder}, p.directory, p.shell.pointer); };
  a.printScreen = [](Program& p) {
    ErrorTrap trap(p);
    const EscBinding esc{[&p](const std::function<void()>& handler) { bindEscTraps(p.screen.keyTraps(), handler); },
                         [&p] { escHandler(p); }};
    printScreen(p.screen, {*p.printer, p.shell.printerName, trap, esc},
                {p.chart, p.scopes, [&p] { return captionSkyOf(p); }, &p.chartDisplay});
  };
  a.showStarPage = [](Program& p, std::int32_t hdNumber) { showStarPanelPage(p.screen, pageRecordsOf(p), hdNumber); };
  a.showObjectPage = [](Program& p) { showObjectPanelPage(p.screen, pageRecordsOf(p)); };
  a.showBodyPage = showSelectedBodyPage;
  a.printNight = printNightBooklet;
  a.showTelescopeStarPage = [](Program& p, int entry) {
    showTelescopeStarPage(p.screen, pageRecordsOf(p), p.telescopeStars, p.telescopeStarRecords, p.telescopeSaoRecords,
                          entry);
  };
}

}  // namespace noctavel
