#pragma once
// Everything the program shares for the run, owned by one object and handed
// by reference to the code that reads or changes it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>


#include "catalogue/catalogue_db.h"
#include "chart/chart_view.h"
#include "chart/constellation_tables.h"
#include "chart/chart_display_list.h"
#include "chart/plotted_tables.h"
#include "chart/star_files.h"
#include "chart/body_symbols.h"
#include "chart/sky_overlays.h"
#include "chart/sao_star_record.h"
#include "chart/sky_bodies_cache.h"
#include "chart/telescope_views.h"
#include "common/working_directory.h"
#include "output/printer_channel.h"
#include "plan/list_window.h"
#include "plan/observing_list.h"
#include "scopes/page_selection.h"
#include "scopes/panel_picture_cache.h"
#include "scopes/scope_setup.h"
#include "screen/image_block.h"
#include "screen/save_under.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "sky/site_setup.h"

namespace noctavel {

struct Program;

// Flags and values of the shell (16-bit integers unless noted).
struct ShellState {
  std::int16_t magnitudeOffset = 0;
  std::int16_t lastMenuButton = 0;
  float scopeViewSelector = 2.0f;  // 2.0 stereographic, 1.0 polar telescope views
  float mainOutlineShown = 0.0f;
  float unexpectedErrorCount = 0.0f;
  std::string setupName = "scopes";
  std::string printerName;
  PointerState pointer;
  std::string errorFile;  // the file a start-up error is about, named by the error trap's report
  bool cannotWrite = false;      // a file of the program's own could not be written
  bool cannotWriteSaid = false;  // and the user has been told
};

// Texts of the title window that come from the build.
struct TitleTexts {
  std::string titleLine;    // 23 characters: the product name and a subtitle
  std::string contentLine;  // 46 characters: what the catalogue holds
};

// Activities the main loop starts that live in other subsystems. Each is
// empty until its subsystem provides it; the loop then leaves that command
// alone.
struct Activities {
  std::function<void(Program&, bool polar)> drawTelescopeViews;
  std::function<void(Program&)> editScopeSetup;
  std::function<void(Program&)> customisedSearch;
  std::function<void(Program&)> skyPicker;
  std::function<void(Program&)> panMode;
  std::function<void(Program&)> helpViewer;
  std::function<void(Program&)> printScreen;
  std::function<void(Program&, std::int32_t hdNumber)> showStarPage;
  std::function<void(Program&)> showObjectPage;
  std::function<void(Program&, int entry)> showTelescopeStarPage;
  std::function<void(Program&)> showBodyPage;
  std::function<void(Program&)> printNight;  // the observing list as a booklet, to the printer
};

struct Program {
  Program(Screen& screen, WorkingDirectory directory, std::unique_ptr<PrinterChannel> printer, TitleTexts title);
  // The close hooks hold on to this object.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Screen& screen;
  WorkingDirectory directory;
  SaveUnderFiles saveUnder;
  std::unique_ptr<PrinterChannel> printer;
  TitleTexts title;

  WindowState window;
  ShellState shell;
  ChartView chart;
  ScopeSetup scopes;
  ChartRequests requests;
  PageSelection selection;

  PlottedStarTable mainChartStars;
  PlottedStarTable telescopeStars;
  // Record copies of the telescope stars, by entry (1-based, 1000 slots).
  std::array<StarsRecord, 1001> telescopeStarRecords{};
  std::array<SaoStarRecord, 1001> telescopeSaoRecords{};
  PlottedObjectTable plottedObjects;
  // The faint-star files the telescope views' last drawing left open until
  // the next closeAllTables (which closes them through a close hook).
  std::optional<StarFiles> telescopeStarFiles;
  GridDots gridDots;
  // What the main chart and the views drew, for the printed page.
  ChartDisplayList chartDisplay;
  DeepTypeToggle deepTypeToggle{};
  std::array<ImageBlock, 7> symbolImages;  // by deep-sky type 1..6
  PanelPictureCache panelPicture;

  ConstellationTable constellations;
  ShowconTable showcon;

  Activities activities;

  // Where and when the sky is shown: the site and time in effect, and what
  // the chart draws of it.
  SiteSetup site;
  bool siteGiven = false;          // --site, --zone or --time: site.sav neither read nor asked for
  bool reproducibleTime = false;   // headless runs: never the machine's clock
  SkyOverlays skyOverlays;
  SkyBodiesCache skyBodies;
  std::vector<PlottedBody> mainChartBodies;
  std::vector<PlottedBody> viewBodies;
  SolarSystemBody selectedBody = SolarSystemBody::Sun;  // whose page shows while selection.kind is 3
  // The observing list ("observing.lst", read on first use) and its window.
  ObservingList observingList;
  bool observingListRead = false;
  ListWindowState listWindow;

  // The catalogue; its closeAllTables is the program's close-every-file
  // step (other subsystems add their files with its close hooks).
  CatalogueDb catalogue;
  // The same catalogue again, for the wide telescope views' catalogue walks
  // read on a thread of their own while a drawing lasts.
  CatalogueDb viewsCatalogue;
  // The views' read-ahead warmed up while the window idles
  // (shell/views_warm_up.h); it reads through viewsCatalogue, declared
  // after it so that it is gone first.
  std::unique_ptr<ViewsWarmUp> viewsWarmUp;
  std::optional<ScopeSetup> viewsWarmUpTried;  // the set-up last warmed up or drawn
  bool viewsWarm = false;                      // a warm-up has been read to its end
  void closeAllFiles() { catalogue.closeAllTables(); }
};

}  // namespace noctavel
