#pragma once
// The two telescope views on the right of the chart screen: what the finder
// and the main telescope show around (fieldRa, fieldDec), with the bright
// stars, the faint stars down to each instrument's limit and the deep-sky
// objects, mirrored as each instrument shows the sky, and the position
// readout beside them.

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "chart/chart_view.h"
#include "chart/faint_star_prefetch.h"
#include "chart/star_files.h"
#include "chart/telescope_walk.h"
#include "common/working_directory.h"
#include "scopes/page_selection.h"
#include "scopes/panel_picture_cache.h"
#include "scopes/scope_setup.h"
#include "screen/backend.h"

namespace noctavel {

// What the views draw with: what their passes take, and the records a
// drawing reads or changes besides the tables it fills.
struct TelescopeViewInputs {
  TelescopePassInputs passes;
  ChartView& chart;          // the views' centre; the finder view's mapping is kept here
  ChartRequests& requests;   // a redraw request, cleared when the views are drawn
  PageSelection& selection;  // the page the information box shows again
  const WorkingDirectory& directory;  // the star files and the panel picture
  PanelPictureCache& panelPicture;
  const PointerState& pointer;
  // The faint-star files the last drawing left open until the next
  // closeAllTables.
  std::optional<StarFiles>& starFiles;
  // A view's faint-star walk of at least this many records is
  // read ahead on a thread of its own (chart/faint_star_prefetch.h).
  std::int64_t prefetchFrom = kPrefetchedWalkRecords;
  // How a walk read ahead is cut into pieces, each read on a thread of its
  // own.
  FaintWalkPieces walkPieces;
  // A catalogue of its own on the same files, which reads the catalogue
  // walks of views whose faint walks are read ahead on a thread of its own
  // (chart/catalogue_prefetch.h); none: the passes read them.
  CatalogueDb* readAheadCatalogue = nullptr;
};

// How the selected object's, body's or star's page is printed into the
// information box again; an empty one is left alone.
struct SelectionPages {
  std::function<void()> object;
  std::function<void()> body;
  std::function<void(std::int32_t hdNumber)> star;
};

// Repaints the telescope panel, then draws both views in stereographic or
// polar form and refills the tables: the telescope stars (with their record
// copies), the plotted objects and the bodies. The selection's page is
// printed again through `pages`. With no redraw request and the pointer over
// the finder view (x > 350, y < 180) only the empty panels are painted and
// the position is written under the main chart. Leaves the catalogue tables
// and the star files open and the text background at 1.
void drawTelescopeViews(const TelescopeViewInputs& in, TelescopeViewTables& tables, const SelectionPages& pages,
                        bool polar);

class CatalogueWalkPrefetch;

// The wide views' walks read ahead as a drawing of the views at their
// centre would start them, to no drawing: run while the program waits for
// input, it leaves the walks' threads' memory touched and the second
// catalogue connection open, which the first wide drawing would otherwise
// pay for. It reads only files and the connection of its own, and must be
// gone before the views are drawn again (which reads through the same
// connection).
class ViewsWarmUp {
public:
  ViewsWarmUp(const TelescopeViewInputs& in, bool polar);
  // Stops the walks where they are and waits for them.
  ~ViewsWarmUp();
  ViewsWarmUp(const ViewsWarmUp&) = delete;
  ViewsWarmUp& operator=(const ViewsWarmUp&) = delete;

  // Whether any of the set-up's walks is read ahead at all.
  bool started() const;
  // Whether the warm-up is over: every walk started has been read, and then
  // room for twice the stars they found to draw in each view made, on a
  // thread of its own (touching that memory takes milliseconds).
  bool done();
  // Once done, the room made, for the views' areas of `display`.
  void giveRoomTo(ChartDisplayList& display);

private:
  bool walked() const;

  std::array<std::unique_ptr<FaintStarPrefetch>, 2> faint_;
  std::unique_ptr<CatalogueWalkPrefetch> catalogue_;
  std::future<std::array<std::vector<StarMark>, 2>> room_;  // finder, main scope
};

// The finder view as its last drawing mapped it; before any drawing, the
// stereographic view the set-up's finder field gives around the views'
// centre. Throws RuntimeError when that field is unusable.
FieldView currentFinderView(const ChartView& chart, const ScopeSetup& setup);

// The radius, in finder pixels, of the main scope's field drawn into the
// finder view (the F8 outline).
double mainScopeOutlineRadius(const FieldView& finder, const ScopeSetup& setup);

}  // namespace noctavel
