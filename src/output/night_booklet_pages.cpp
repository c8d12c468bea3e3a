#include "output/night_booklet_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

#include "common/errors.h"
#include "output/chart_page.h"
#include "output/chart_vectors.h"
#include "screen/png_writer.h"

namespace noctavel {

namespace {

constexpr double kLetterWidth = 612, kLetterHeight = 792;
constexpr double kMargin = 36;
constexpr double kGrey = 0.55;

void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw RuntimeError(ErrorCode::kDeviceIoError, std::string(what) + ": " + cairo_status_to_string(status));
  }
}

struct Page {
  double width = kPageWidth, height = kPageHeight;
};

// Where the pages go: one PDF, or a PNG picture per page.
class PageSink {
public:
  virtual ~PageSink() = default;
  virtual cairo_t* page() = 0;  // the context of the page being drawn, in points
  virtual void endPage() = 0;
};

class PdfSink : public PageSink {
public:
  explicit PdfSink(cairo_t* cr) : cr_(cr) {}
  cairo_t* page() override { return cr_; }
  void endPage() override { cairo_show_page(cr_); }

private:
  cairo_t* cr_;
};

constexpr double kPngPixelsPerPoint = 2;  // 144 dots per inch, as the printed screen

class PngSink : public PageSink {
public:
  explicit PngSink(const Page& page)
      : width_(static_cast<int>(std::lround(page.width * kPngPixelsPerPoint))),
        height_(static_cast<int>(std::lround(page.height * kPngPixelsPerPoint))) {}
  cairo_t* page() override {
    if (!cr_) {
      surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_));
      check(cairo_surface_status(surface_.get()), "a booklet page could not be made");
      cr_.reset(cairo_create(surface_.get()));
      cairo_scale(cr_.get(), kPngPixelsPerPoint, kPngPixelsPerPoint);
    }
    return cr_.get();
  }
  void endPage() override {
    check(cairo_status(cr_.get()), "a booklet page could not be drawn");
    cr_.reset();
    cairo_surface_flush(surface_.get());
    const std::string png = rgbPng(width_, height_, cairo_image_surface_get_data(surface_.get()),
                                   cairo_image_surface_get_stride(surface_.get()));
    pages.emplace_back(png.begin(), png.end());
    surface_.reset();
  }
  std::vector<std::vector<std::uint8_t>> pages;

private:
  int width_, height_;
  CairoSurface surface_{nullptr, &cairo_surface_destroy};
  CairoContext cr_{nullptr, &cairo_destroy};
};

void text(cairo_t* cr, double x, double y, const std::string& line, double size, bool bold = false,
          bool mono = false) {
  cairo_select_font_face(cr, mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, line.c_str());
}

double localHours(std::int64_t instantUtc, int offsetMinutes) {
  const std::int64_t local = instantUtc + offsetMinutes * 60;
  return static_cast<double>(((local % 86400) + 86400) % 86400) / 3600.0;
}

void drawTablePages(PageSink& sink, const Page& page, const NightBooklet& booklet, const std::vector<int>& numbers) {
  const size_t rows = booklet.tableRows.size();
  const size_t pages = std::max<size_t>(1, (rows + kTableRowsPerPage - 1) / kTableRowsPerPage);
  for (size_t p = 0; p < pages; ++p) {
    cairo_t* cr = sink.page();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = kMargin + 14;
    text(cr, kMargin, y, booklet.title + (p > 0 ? " (continued)" : ""), 16, true);
    y += 20;
    for (const std::string& line : booklet.nightLines) {
      text(cr, kMargin, y, line, 10);
      y += 14;
    }
    y += 8;
    text(cr, kMargin, y, booklet.tableHead + "  Page", 7.6, true, true);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, kMargin, y + 3);
    cairo_line_to(cr, page.width - kMargin, y + 3);
    cairo_stroke(cr);
    y += 12;
    for (size_t r = p * kTableRowsPerPage; r < std::min(rows, (p + 1) * kTableRowsPerPage); ++r) {
      std::string line = booklet.tableRows[r];
      if (r < numbers.size() && numbers[r] > 0) line += "  " + std::to_string(numbers[r]);
      text(cr, kMargin, y, line, 7.6, false, true);
      y += 10.5;
    }
    sink.endPage();
  }
}

void drawAltitudeGraph(cairo_t* cr, const NightBooklet& booklet, const BookletTarget& target, double x, double y,
                       double w, double h) {
  const double from = static_cast<double>(booklet.graphFrom), to = static_cast<double>(booklet.graphTo);
  if (to <= from) return;
  auto px = [&](std::int64_t t) { return x + (static_cast<double>(t) - from) / (to - from) * w; };
  auto py = [&](double altitude) { return y + h - std::clamp(altitude, 0.0, 90.0) / 90.0 * h; };
  // Daylight and twilight outside dusk and dawn, shaded.
  if (booklet.dusk > 0 && booklet.dawn > 0) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_rectangle(cr, x, y, px(booklet.dusk) - x, h);
    cairo_rectangle(cr, px(booklet.dawn), y, x + w - px(booklet.dawn), h);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
  cairo_set_line_width(cr, 0.4);
  for (int altitude = 0; altitude <= 90; altitude += 30) {
    cairo_move_to(cr, x, py(altitude));
    cairo_line_to(cr, x + w, py(altitude));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, x - 16, py(altitude) + 3, std::to_string(altitude) + "\xc2\xb0", 7);
    cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
  }
  // Whole local hours along the foot.
  const std::int64_t offset = booklet.offsetMinutes * 60;
  for (std::int64_t t = ((booklet.graphFrom + offset) / 3600 + 1) * 3600 - offset; t < booklet.graphTo; t += 3600) {
    cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
    cairo_move_to(cr, px(t), y + h);
    cairo_line_to(cr, px(t), y + h + 3);
    cairo_stroke(cr);
    const int hour = static_cast<int>(std::lround(localHours(t, booklet.offsetMinutes))) % 24;
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, px(t) - 5, y + h + 11, (hour < 10 ? "0" : "") + std::to_string(hour), 7);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.6);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
  // The Moon dotted, the target solid.
  auto curve = [&](const std::vector<AltitudeSample>& samples) {
    bool drawing = false;
    for (const AltitudeSample& s : samples) {
      if (s.altitude < 0) {
        drawing = false;
        continue;
      }
      if (drawing) cairo_line_to(cr, px(s.instantUtc), py(s.altitude));
      else cairo_move_to(cr, px(s.instantUtc), py(s.altitude));
      drawing = true;
    }
    cairo_stroke(cr);
  };
  const double dots[] = {1.0, 2.0};
  cairo_set_dash(cr, dots, 2, 0);
  cairo_set_line_width(cr, 0.8);
  curve(booklet.moonAltitude);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, 1.4);
  curve(target.altitude);
  cairo_set_line_width(cr, 0.6);
  text(cr, x, y - 4, "Altitude (local time; shaded: Sun above -12\xc2\xb0; dotted: the Moon)", 7);
}

void drawTargetPage(PageSink& sink, const Page& page, const NightBooklet& booklet, const BookletTarget& target,
                    const DrawnChart& chart, int number) {
  cairo_t* cr = sink.page();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  text(cr, kMargin, kMargin + 12, target.headLine, 13, true);
  text(cr, kMargin, kMargin + 27, target.subLine, 9);
  const double width = page.width - 2 * kMargin;
  const PageBox box{kMargin, kMargin + 36, width, width * 480.0 / 640.0};
  if (displayShowsScreen(&chart.display, chart.screen)) {
    drawChartVectors(cr, chart.display, chartPageLayout(chart.display, box));
  } else {
    cairo_save(cr);
    cairo_translate(cr, box.x, box.y);
    drawScreenPicture(cr, chart.screen, width);
    cairo_restore(cr);
  }
  // Each view's field, orientation and limit are written under the view.
  double y = box.y + box.height + 16;
  cairo_set_source_rgb(cr, 0, 0, 0);
  text(cr, kMargin, y, target.events, 10, true);
  y += 14;
  for (const std::string& line : target.information) {
    text(cr, kMargin, y, line, 8.5, false, true);
    y += 11;
  }
  const double graphTop = std::max(y + 14, page.height - kMargin - 150);
  drawAltitudeGraph(cr, booklet, target, kMargin + 20, graphTop, width - 20, page.height - kMargin - 28 - graphTop);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 6);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, booklet.credits.c_str(), &extents);
  const double room = page.width - 2 * kMargin - 30;
  const double size = extents.x_advance > room ? 6 * room / extents.x_advance : 6;
  cairo_restore(cr);
  text(cr, kMargin, page.height - kMargin + 2, booklet.credits, size);
  text(cr, page.width - kMargin - 20, page.height - kMargin + 2, std::to_string(number), 8);
  sink.endPage();
}

Page pageOf(const NightBooklet& booklet) {
  if (booklet.paper == PaperSize::Letter) return {kLetterWidth, kLetterHeight};
  return {};
}

void drawBooklet(PageSink& sink, const Page& page, const NightBooklet& booklet, const DrawTargetChart& drawChart) {
  const std::vector<int> numbers = bookletPageNumbers(booklet);
  drawTablePages(sink, page, booklet, numbers);
  for (size_t i = 0; i < booklet.targets.size(); ++i) {
    if (!booklet.targets[i].found) continue;
    drawTargetPage(sink, page, booklet, booklet.targets[i], drawChart(i), numbers[i]);
  }
}

}  // namespace

std::vector<std::uint8_t> pdfNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart) {
  const Page page = pageOf(booklet);
  std::vector<std::uint8_t> bytes;
  {
    CairoSurface surface(cairo_pdf_surface_create_for_stream(appendToBytes, &bytes, page.width, page.height),
                    &cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, booklet.title.c_str());
    // A fixed creation date keeps two runs' booklets identical.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    CairoContext cr(cairo_create(surface.get()), &cairo_destroy);
    PdfSink sink(cr.get());
    drawBooklet(sink, page, booklet, drawChart);
    check(cairo_status(cr.get()), "the booklet could not be drawn");
    cr.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), "the booklet could not be written");
  }
  return bytes;
}

std::vector<std::vector<std::uint8_t>> pngNightBooklet(const NightBooklet& booklet, const DrawTargetChart& drawChart) {
  const Page page = pageOf(booklet);
  PngSink sink(page);
  drawBooklet(sink, page, booklet, drawChart);
  return std::move(sink.pages);
}

}  // namespace noctavel
