#include "output/chart_vectors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "output/page_caption.h"

namespace noctavel {

namespace {

// The main chart's frame on the screen, and the room its grid labels take
// around it (declinations to the right, right ascensions below or above).
constexpr double kChartLeft = 0, kChartTop = 9, kChartWidth = 350, kChartHeight = 325;
constexpr double kLabelsRight = 30, kLabelsAbove = 10, kLabelsBelow = 14;
constexpr double kGrey = 0.55;
constexpr double kViewCaption = 22;  // points under each view
constexpr int kMainChartStarLabels = 30, kViewStarLabels = 14;

const char* const kSymbolNames[] = {"", "Galaxy", "Open cluster", "Globular cluster", "Planetary nebula",
                                    "Dark nebula", "Bright nebula", "Other object"};

struct LabelRoom {
  std::vector<PageBox> taken;
  bool place(const PageBox& box) {
    for (const PageBox& t : taken) {
      if (box.x < t.x + t.width && t.x < box.x + box.width && box.y < t.y + t.height && t.y < box.y + box.height)
        return false;
    }
    taken.push_back(box);
    return true;
  }
};

void setFont(cairo_t* cr, double size, bool bold = false, bool italic = false) {
  cairo_select_font_face(cr, "DejaVu Sans", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void showText(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// A label right of a mark of radius r at p, or left of it, where neither
// overlaps a label already placed.
void placeLabel(cairo_t* cr, LabelRoom& room, PagePoint p, double r, const std::string& text, double size) {
  const double width = textWidth(cr, text);
  for (const double x : {p.x + r + 1.0, p.x - r - 1.0 - width}) {
    const PageBox box{x, p.y - size * 0.45, width, size * 0.9};
    if (room.place(box)) {
      showText(cr, x, p.y + size * 0.35, text);
      return;
    }
  }
}

void polyline(cairo_t* cr, const std::vector<PagePoint>& points) {
  if (points.size() < 2) return;
  cairo_move_to(cr, points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_stroke(cr);
}

void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The deep-sky type's symbol about (x, y), `size` points across its
// half-width.
void drawSymbol(cairo_t* cr, int type, double x, double y, double size, bool marked) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, marked ? 1.1 : 0.6);
  const double dashes[] = {size * 0.5, size * 0.35};
  switch (type) {
    case 1:  // galaxy: an ellipse
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 1.0, 0.5);
      circlePath(cr, 0, 0, size);
      cairo_restore(cr);
      cairo_stroke(cr);
      break;
    case 2:  // open cluster: a dashed circle
      cairo_set_dash(cr, dashes, 2, 0);
      circlePath(cr, x, y, size);
      cairo_stroke(cr);
      break;
    case 3:  // globular cluster: a circle with a cross
      circlePath(cr, x, y, size);
      cairo_move_to(cr, x - size, y);
      cairo_line_to(cr, x + size, y);
      cairo_move_to(cr, x, y - size);
      cairo_line_to(cr, x, y + size);
      cairo_stroke(cr);
      break;
    case 4:  // planetary nebula: a small circle with four rays
      circlePath(cr, x, y, size * 0.55);
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        cairo_move_to(cr, x + dx * size * 0.55, y + dy * size * 0.55);
        cairo_line_to(cr, x + dx * size, y + dy * size);
      }
      cairo_stroke(cr);
      break;
    case 5:  // dark nebula: a dashed square
      cairo_set_dash(cr, dashes, 2, 0);
      cairo_rectangle(cr, x - size, y - size, 2 * size, 2 * size);
      cairo_stroke(cr);
      break;
    case 6:  // bright nebula: a square
      cairo_rectangle(cr, x - size, y - size, 2 * size, 2 * size);
      cairo_stroke(cr);
      break;
    default:  // anything else: a diamond
      cairo_move_to(cr, x, y - size * 0.8);
      cairo_line_to(cr, x + size * 0.8, y);
      cairo_line_to(cr, x, y + size * 0.8);
      cairo_line_to(cr, x - size * 0.8, y);
      cairo_close_path(cr);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

// A star's disc with a thin ring of paper round it, so that it stands clear
// of the lines it sits on.
void drawStar(cairo_t* cr, PagePoint p, double r) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  circlePath(cr, p.x, p.y, r + 0.35);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  circlePath(cr, p.x, p.y, r);
  cairo_fill(cr);
}

struct StarRange {
  float brightest = 0, limit = 6;
};

StarRange starRangeOf(const ChartDisplayList& list, ChartArea area) {
  float brightest = 99, faintest = -99;
  for (const StarMark& star : list.starsOf(area)) {
    brightest = std::min(brightest, star.magnitude);
    faintest = std::max(faintest, star.magnitude);
  }
  if (area != ChartArea::MainChart) faintest = std::max(faintest, list.view(area).magnitudeLimit);
  if (faintest < -90) return {};
  StarRange range{std::max(brightest, -1.5f), faintest};
  if (range.limit - range.brightest < 1) range.brightest = range.limit - 1;
  return range;
}

double largestStar(const ChartPageLayout& layout, ChartArea area) {
  if (area == ChartArea::MainChart) return std::clamp(layout.mainChart.width / 100.0, 2.0, 5.0);
  const double r = layout.viewRadius[area == ChartArea::Finder ? 0 : 1];
  return std::clamp(r / 27.0, 1.8, 5.0);
}

// Stars, objects and bodies of one area, with their labels.
void drawAreaMarks(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout, ChartArea area,
                   const std::set<std::string>& found) {
  const StarRange range = starRangeOf(list, area);
  const double largest = largestStar(layout, area);
  const double labelSize = std::clamp(largest * 1.6, 5.0, 7.5);
  LabelRoom room;
  // Stars, faintest first so the bright discs stay on top.
  std::vector<const StarMark*> stars;
  for (const StarMark& star : list.starsOf(area)) stars.push_back(&star);
  std::stable_sort(stars.begin(), stars.end(),
                   [](const StarMark* a, const StarMark* b) { return a->magnitude > b->magnitude; });
  for (const StarMark* star : stars) {
    drawStar(cr, pagePointOf(layout, list, area, star->at), starRadius(star->magnitude, range.brightest, range.limit, largest));
  }
  // Objects and bodies, their names first in the room for labels.
  const double symbolSize = std::clamp(largest * 1.3, 2.5, 6.0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const ChartItem& item : list.items) {
    if (item.area != area) continue;
    const PagePoint p = pagePointOf(layout, list, area, item.at);
    if (item.kind == ChartItemKind::DeepSky) {
      const bool marked = item.marked || found.contains(item.label);
      drawSymbol(cr, item.symbol, p.x, p.y, marked ? symbolSize * 1.4 : symbolSize, marked);
      setFont(cr, marked ? labelSize * 1.25 : labelSize * 0.9, marked);
      cairo_set_source_rgb(cr, 0, 0, 0);
      placeLabel(cr, room, p, symbolSize * (marked ? 1.4 : 1.0), item.label, labelSize);
    } else if (item.kind == ChartItemKind::Body) {
      const double scale = area == ChartArea::MainChart
                               ? layout.mainScale
                               : layout.viewRadius[area == ChartArea::Finder ? 0 : 1] / list.view(area).radius;
      const double r = std::max(item.radius * scale, 2.5);
      cairo_set_line_width(cr, 0.8);
      circlePath(cr, p.x, p.y, r);
      cairo_stroke(cr);
      setFont(cr, labelSize, false, true);
      placeLabel(cr, room, p, r, item.label, labelSize);
    }
  }
  // The brightest stars that have a letter or number.
  setFont(cr, labelSize, false, false);
  int labelled = 0;
  const int most = area == ChartArea::MainChart ? kMainChartStarLabels : kViewStarLabels;
  for (auto it = stars.rbegin(); it != stars.rend() && labelled < most; ++it) {
    const StarMark& star = **it;
    if (star.label.empty()) continue;
    const PagePoint p = pagePointOf(layout, list, area, star.at);
    placeLabel(cr, room, p, starRadius(star.magnitude, range.brightest, range.limit, largest) + 0.5,
               std::string(star.label.view()), labelSize);
    ++labelled;
  }
}

void drawLines(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout, ChartItemKind kind) {
  for (const ChartItem& item : list.items) {
    if (item.kind != kind) continue;
    std::vector<PagePoint> points;
    for (const ExactPixel& at : item.points) points.push_back(pagePointOf(layout, list, item.area, at));
    polyline(cr, points);
  }
}

void drawMainChart(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout,
                   const std::set<std::string>& found) {
  const PageBox& box = layout.mainChart;
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
  cairo_set_line_width(cr, 0.3);
  drawLines(cr, list, layout, ChartItemKind::GridLine);
  const double dashes[] = {2.0, 1.5};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 0.45);
  drawLines(cr, list, layout, ChartItemKind::BoundaryLine);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, 0.7);
  drawLines(cr, list, layout, ChartItemKind::FigureLine);
  // The reflex-sight rings dotted, as on the screen.
  const double dots[] = {0.6, 1.6};
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_dash(cr, dots, 2, 0);
  cairo_set_line_width(cr, 0.6);
  drawLines(cr, list, layout, ChartItemKind::RingLine);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const double longDashes[] = {4.0, 2.0};
  cairo_set_dash(cr, longDashes, 2, 0);
  cairo_set_line_width(cr, 0.8);
  drawLines(cr, list, layout, ChartItemKind::HorizonLine);
  cairo_set_dash(cr, nullptr, 0, 0);
  drawAreaMarks(cr, list, layout, ChartArea::MainChart, found);
  setFont(cr, 8, true);
  for (const ChartItem& item : list.items) {
    if (item.kind != ChartItemKind::HorizonLabel) continue;
    const PagePoint p = pagePointOf(layout, list, ChartArea::MainChart, item.at);
    showText(cr, p.x, p.y + 7 * layout.mainScale, item.label);
  }
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.9);
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_stroke(cr);
  // The grid's labels where the screen prints them, beside the frame.
  setFont(cr, std::clamp(6.5 * layout.mainScale, 6.0, 9.0));
  for (const ChartItem& item : list.items) {
    if (item.kind != ChartItemKind::GridLabel) continue;
    const PagePoint p = pagePointOf(layout, list, ChartArea::MainChart, item.at);
    showText(cr, p.x, p.y + 7 * layout.mainScale, item.label);
  }
}

// North and east at a view's rim: the ticks and their letters, turned and
// mirrored as the screen shows them.
void drawViewMarkItems(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout, ChartArea area) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  for (const ChartItem& item : list.items) {
    if (item.kind != ChartItemKind::ViewMarkLine || item.area != area) continue;
    std::vector<PagePoint> points;
    for (const ExactPixel& at : item.points) points.push_back(pagePointOf(layout, list, area, at));
    polyline(cr, points);
  }
  setFont(cr, 8, true);
  for (const ChartItem& item : list.items) {
    if (item.kind != ChartItemKind::ViewMarkLabel || item.area != area) continue;
    const PagePoint p = pagePointOf(layout, list, area, item.at);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, item.label.c_str(), &extents);
    showText(cr, p.x - extents.width / 2 - extents.x_bearing, p.y - extents.height / 2 - extents.y_bearing, item.label);
  }
}

std::string viewCaption(ChartArea area, const ChartViewFrame& frame) {
  char field[64];
  std::snprintf(field, sizeof field, "%g\u00b0 field, %s, stars to %.1f", static_cast<double>(frame.fieldDegrees),
                orientationWords(frame.orientation).c_str(), static_cast<double>(frame.magnitudeLimit));
  return std::string(area == ChartArea::Finder ? "Finder: " : "Main scope: ") + field;
}

void drawView(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout, ChartArea area,
              const std::set<std::string>& found) {
  const int i = area == ChartArea::Finder ? 0 : 1;
  const PagePoint c = layout.viewCentre[i];
  const double r = layout.viewRadius[i];
  cairo_save(cr);
  circlePath(cr, c.x, c.y, r);
  cairo_clip(cr);
  drawAreaMarks(cr, list, layout, area, found);
  drawViewMarkItems(cr, list, layout, area);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.0);
  circlePath(cr, c.x, c.y, r);
  cairo_stroke(cr);
  setFont(cr, 8);
  const std::string caption = viewCaption(area, list.view(area));
  const double width = textWidth(cr, caption);
  const double size = width > 2.2 * r ? 8 * 2.2 * r / width : 8;
  setFont(cr, size);
  showText(cr, c.x - textWidth(cr, caption) / 2, c.y + r + 12, caption);
}

}  // namespace

ChartPageLayout chartPageLayout(const ChartDisplayList& list, const PageBox& box) {
  ChartPageLayout layout;
  layout.captionHeight = kViewCaption;
  const double chartWide = kChartWidth + kLabelsRight, chartHigh = kChartHeight + kLabelsAbove + kLabelsBelow;
  if (!list.views[0].drawn && !list.views[1].drawn) {
    // No views yet: the main chart alone, as large as the box allows.
    const double s = std::min(box.width / chartWide, box.height / chartHigh);
    layout.mainScale = s;
    layout.mainChart = {box.x + (box.width - chartWide * s) / 2, box.y + kLabelsAbove * s, kChartWidth * s,
                        kChartHeight * s};
  } else if (box.height >= box.width) {
    const double s = std::min(box.width / chartWide, box.height * 0.56 / chartHigh);
    layout.mainScale = s;
    layout.mainChart = {box.x + (box.width - chartWide * s) / 2, box.y + kLabelsAbove * s, kChartWidth * s,
                        kChartHeight * s};
    const double top = layout.mainChart.y + (kChartHeight + kLabelsBelow) * s + 6;
    const double d = std::max(0.0, std::min((box.width - 16) / 2, box.y + box.height - top - kViewCaption));
    for (int i = 0; i < 2; ++i) {
      layout.viewRadius[i] = d / 2;
      layout.viewCentre[i] = {box.x + box.width * (i == 0 ? 0.25 : 0.75), top + d / 2};
    }
  } else {
    const double s = std::min(box.height / chartHigh, box.width * 0.6 / chartWide);
    layout.mainScale = s;
    layout.mainChart = {box.x, box.y + kLabelsAbove * s, kChartWidth * s, kChartHeight * s};
    const double column = box.width - chartWide * s - 6;
    const double d = std::max(0.0, std::min(column, (box.height - 2 * kViewCaption) / 2));
    for (int i = 0; i < 2; ++i) {
      layout.viewRadius[i] = d / 2;
      layout.viewCentre[i] = {box.x + box.width - column / 2, box.y + d / 2 + i * (d + kViewCaption)};
    }
  }
  return layout;
}

PagePoint pagePointOf(const ChartPageLayout& layout, const ChartDisplayList& list, ChartArea area, ExactPixel at) {
  if (area == ChartArea::MainChart) {
    return {layout.mainChart.x + (at.x - kChartLeft) * layout.mainScale,
            layout.mainChart.y + (at.y - kChartTop) * layout.mainScale};
  }
  const int i = area == ChartArea::Finder ? 0 : 1;
  const ChartViewFrame& frame = list.view(area);
  const double scale = layout.viewRadius[i] / frame.radius;
  return {layout.viewCentre[i].x + (at.x - frame.centre.x) * scale,
          layout.viewCentre[i].y + (at.y - frame.centre.y) * scale};
}

double starRadius(float magnitude, float brightest, float limit, double largest) {
  const double smallest = std::max(0.45, largest * 0.12);
  const double span = std::max(0.1, static_cast<double>(limit - brightest));
  const double t = std::clamp((limit - magnitude) / span, 0.0, 1.0);
  return smallest + (largest - smallest) * std::pow(t, 1.4);
}

void drawChartVectors(cairo_t* cr, const ChartDisplayList& list, const ChartPageLayout& layout) {
  cairo_save(cr);
  // The found object, marked on the main chart, is marked in the views too.
  std::set<std::string> found;
  for (const ChartItem& item : list.items) {
    if (item.kind == ChartItemKind::DeepSky && item.marked) found.insert(item.label);
  }
  if (list.mainChartDrawn) drawMainChart(cr, list, layout, found);
  for (ChartArea area : {ChartArea::Finder, ChartArea::MainScope}) {
    if (list.view(area).drawn) drawView(cr, list, layout, area, found);
  }
  cairo_restore(cr);
}

void drawChartLegend(cairo_t* cr, const ChartDisplayList& list, double x, double y, double width) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  setFont(cr, 7);
  const StarRange range = starRangeOf(list, ChartArea::MainChart);
  showText(cr, x, y + 2.5, "Stars:");
  double at = x + 26;
  const int first = static_cast<int>(std::ceil(range.brightest)), last = static_cast<int>(std::floor(range.limit));
  for (int m = first; m <= last; ++m) {
    const double r = starRadius(static_cast<float>(m), range.brightest, range.limit, 4.5);
    drawStar(cr, {at + 4.5, y}, r);
    showText(cr, at + 10, y + 2.5, std::to_string(m));
    at += 24;
  }
  at += 8;
  for (int type = 1; type <= 7; ++type) {
    const double step = 14 + textWidth(cr, kSymbolNames[type]);
    if (at + step > x + width) {  // the rest on a line of its own
      at = x + 26;
      y += 11;
    }
    drawSymbol(cr, type, at + 4, y, 3.5, false);
    showText(cr, at + 10, y + 2.5, kSymbolNames[type]);
    at += step + 4;
  }
  cairo_restore(cr);
}

}  // namespace noctavel
