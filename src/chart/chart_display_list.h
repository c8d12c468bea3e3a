#pragma once
// What the chart screen's drawings put on it, as a list: each star, deep-sky
// object, body, grid line and label, overlay line and mark, with its unrounded
// screen position and what it is (magnitude, designation, symbol). The
// passes fill it beside their plotted tables; the printed page draws it again
// as vectors at the page's resolution. A drawing given no list records
// nothing. Stars, a few hundred thousand in wide deep views, are small marks
// kept apart by area, in the order drawn.
//
// A new element the chart draws gets one ChartItemKind, one add() where it
// is drawn (with the area it belongs to), and one case in the page's drawing
// (output/chart_vectors.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/field_panel.h"
#include "chart/projection_constants.h"

namespace noctavel {

// Where an item stands: the main chart, or one of the two telescope views
// (clipped to the view's circle on the page).
enum class ChartArea : std::uint8_t { MainChart, Finder, MainScope };

enum class ChartItemKind : std::uint8_t {
  DeepSky,       // at; symbol: deep-sky type 1..7; label: designation; marked: the found object
  Body,          // at; radius (pixels); label: the body's name
  GridLine,      // points: one coordinate line, in drawing order
  GridLabel,     // at: top-left of its first text cell; label: the text
  FigureLine,    // points: a constellation figure's line
  BoundaryLine,  // points: a constellation boundary
  HorizonLine,   // points: the horizon
  HorizonLabel,  // at: top-left of a cell; label: a compass letter
  RingLine,      // points: a reflex-sight ring round the views' centre
  ViewMarkLine,  // points: the tick of north or east at a view's rim
  ViewMarkLabel, // at: the centre of the letter's cell; label: "N" or "E"
};

struct ChartItem {
  ChartItemKind kind = ChartItemKind::DeepSky;
  ChartArea area = ChartArea::MainChart;
  ExactPixel at;  // screen pixels, unrounded
  float magnitude = 0.0f;
  int symbol = 0;
  double radius = 0.0;
  bool marked = false;
  std::string label;
  std::vector<ExactPixel> points;  // lines: screen pixels
};

// A star's printed label: a Greek letter with its superscript digit, or a
// Flamsteed number (at most five bytes of UTF-8), or none.
class StarLabel {
public:
  StarLabel() = default;
  // Longer text is cut to the room (no label is that long).
  explicit StarLabel(std::string_view text);
  std::string_view view() const { return {text_.data(), size_}; }
  bool empty() const { return size_ == 0; }
  bool operator==(const StarLabel&) const = default;

private:
  std::array<char, 7> text_{};
  std::uint8_t size_ = 0;
};

// The printed label of a catalogue designation (StarsRecord::CONSTELLATION:
// three letters of a Bayer letter and a superscript digit, or a Flamsteed
// number in four characters, then the constellation): "α", "θ¹", "58", or ""
// for a star without either.
StarLabel starLabelOf(std::string_view designation);

// A star drawn: where on the screen (unrounded), how bright, its label.
struct StarMark {
  ExactPixel at;
  float magnitude = 0.0f;
  StarLabel label;
};

// A telescope view as it was last drawn: its circle on the screen, its field
// and orientation and the faintest magnitude its star passes drew.
struct ChartViewFrame {
  bool drawn = false;
  ExactPixel centre;
  double radius = kFieldCircleRadius;
  float fieldDegrees = 0.0f;
  std::string orientation;  // the set-up's text ("IR", "r", ...)
  float magnitudeLimit = 0.0f;
};

struct ChartDisplayList {
  std::vector<ChartItem> items;
  std::array<std::vector<StarMark>, 3> stars;  // by ChartArea, as drawn
  std::array<ChartViewFrame, 2> views;  // finder, main scope
  bool polar = false;                   // the main chart's form
  bool mainChartDrawn = false;
  // The screen's fill count (Screen::fillCount) just after the chart frame
  // was painted: the list still stands for the screen while it is the same.
  std::uint64_t screenFill = 0;

  void add(ChartItem item) { items.push_back(std::move(item)); }
  // A star drawn, labelled from its designation (see starLabelOf; none for
  // the faint stars). Written field by field into its place: a wide view
  // adds a few hundred thousand, and a mark put together first and copied
  // whole waited on its own parts' stores each time.
  void addStar(ChartArea area, ExactPixel at, float magnitude, std::string_view designation) {
    StarMark& mark = stars[static_cast<std::size_t>(area)].emplace_back();
    mark.at = at;
    mark.magnitude = magnitude;
    if (!designation.empty()) mark.label = starLabelOf(designation);
  }
  const std::vector<StarMark>& starsOf(ChartArea area) const { return stars[static_cast<std::size_t>(area)]; }
  // Room for an area's stars, made and its memory touched ahead of the
  // drawing that adds them (a wide view adds a few hundred thousand, which
  // the first such drawing would otherwise wait for page by page): an area
  // with less room moves its stars into `room` and keeps it.
  void takeRoomForStars(ChartArea area, std::vector<StarMark>&& room);
  // Forgets an area's items and stars (the area is drawn afresh) or one
  // kind's items (an overlay switched off or drawn again).
  void clearArea(ChartArea area);
  void clearKind(ChartItemKind kind);
  ChartViewFrame& view(ChartArea area) { return views[area == ChartArea::Finder ? 0 : 1]; }
  const ChartViewFrame& view(ChartArea area) const { return views[area == ChartArea::Finder ? 0 : 1]; }
};

// The area a telescope panel draws in.
inline ChartArea chartAreaOf(PanelCode code) { return code == PanelCode::Finder ? ChartArea::Finder : ChartArea::MainScope; }

// A panel point (before mirroring) where it lands on the screen, unrounded:
// mirrored as the panel's telescope shows the sky, the stereographic
// main-scope panel 200 pixels lower (as orientFieldPoint and screenY).
ExactPixel screenPointOfPanel(PanelCode code, ExactPixel at, std::string_view finderOrientation,
                              std::string_view mainOrientation);

}  // namespace noctavel
