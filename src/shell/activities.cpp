#include "shell/activities.h"

#include "output/help_viewer.h"
#include "output/print_screen.h"
#include "scopes/scope_dialog.h"
#include "search/information_pages.h"
#include "search/search_menu.h"
#include "shell/chart_parts.h"
#include "shell/pan_mode.h"
#include "shell/sky_on_chart.h"

namespace noctavel {

void installActivities(Program& program) {
  Activities& a = program.activities;
  a.drawTelescopeViews = drawTelescopeViewsOf;
  a.editScopeSetup = editScopeSetup;
  a.customisedSearch = customisedSearch;
  a.skyPicker = [](Program& p) { pickSkyCentre(skyPickerInputsOf(p)); };
  a.panMode = panMode;
  a.helpViewer = showHelp;
  a.printScreen = printScreen;
  a.showStarPage = showStarPanelPage;
  a.showObjectPage = showObjectPanelPage;
  a.showBodyPage = showSelectedBodyPage;
  a.showTelescopeStarPage = showTelescopeStarPage;
}

}  // namespace noctavel
