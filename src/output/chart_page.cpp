#include "output/chart_page.h"

#include <cairo-pdf.h>

#include <array>
#include <cmath>
#include <memory>

#include "common/errors.h"
#include "output/bit_image.h"
#include "output/chart_vectors.h"
#include "screen/cp437.h"
#include "screen/font.h"
#include "screen/png_writer.h"

namespace noctavel {

namespace {

constexpr double kMargin = 36;  // half an inch
// Fits the picture between the side margins: (595.28 - 72) / 640 is about 0.818 points per pixel,
// so 480 rows take about 392 points.
constexpr double kPointsPerPixel = (kPageWidth - 2 * kMargin) / Framebuffer::kWidth;
constexpr double kCaptionPoints = 9;
constexpr double kPngPixelsPerPoint = 2;  // 144 dots per inch

using InkMap = std::vector<std::uint8_t>;  // 640 x 480, 255 where the page takes ink

std::uint8_t& inkAt(InkMap& ink, int x, int y) { return ink[static_cast<size_t>(y) * Framebuffer::kWidth + x]; }

struct PageText {
  int x = 0, y = 0;  // the cell's top-left pixel
  unsigned char ch = ' ';
  bool ink = true;   // black glyph on paper, or paper glyph on ink
};

struct PageCircle {
  int x = 0, y = 0;
  double radius = 0;
  bool filled = false;
};

// Characters drawn as text; box drawing, blocks and symbols keep their pixels.
bool drawnAsText(unsigned char ch) { return (ch > ' ' && ch < 127) || ch == 248 || ch == 241; }

// True when the cell's pixels are exactly the glyph of its shadow character.
bool cellAsPrinted(const Framebuffer& screen, const TextGrid& grid, int row, int column) {
  const TextCell cell = grid.cell(row, column);
  const int height = grid.cellHeight();
  const unsigned char* glyph = height == 16 ? kFont8x16[cell.ch] : kFont8x8[cell.ch];
  const int x0 = (column - 1) * 8, y0 = (row - 1) * height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) {
      // One differing pixel, such as a line drawn across the letter, is enough to leave the whole
      // cell to the ink map, so nothing drawn over text is lost.
      const int expected = (glyph[y] & (0x80 >> x)) ? cell.foreground : cell.background;
      if (screen.pixel(x0 + x, y0 + y) != expected) return false;
    }
  }
  return true;
}

// Takes the text cells that print as text out of the ink map.
std::vector<PageText> takeText(const Screen& screen, InkMap& ink) {
  const Framebuffer& frame = screen.framebuffer();
  const TextGrid& grid = screen.textGrid();
  std::vector<PageText> texts;
  for (int row = 1; row <= grid.rows(); ++row) {
    for (int column = 1; column <= TextGrid::kColumns; ++column) {
      const TextCell cell = grid.cell(row, column);
      if (!drawnAsText(cell.ch) || !cellAsPrinted(frame, grid, row, column)) continue;
      // Reduces the cell's colours to ink or paper: 7 on 1 gives a black glyph on paper, 1 on 7 a
      // paper glyph on ink.
      const bool glyphInk = printsAsDot(cell.foreground), paperInk = printsAsDot(cell.background);
      const int x0 = (column - 1) * 8, y0 = (row - 1) * grid.cellHeight();
      for (int y = y0; y < y0 + grid.cellHeight(); ++y) {
        for (int x = x0; x < x0 + 8; ++x) inkAt(ink, x, y) = paperInk ? 255 : 0;
      }
      // With glyph and background both ink or both paper the character cannot be seen in print, so
      // the evenly filled cell is enough.
      if (glyphInk != paperInk) texts.push_back({x0, y0, cell.ch, glyphInk});
    }
  }
  return texts;
}

// Takes the inked circles still whole on the screen out of the ink map.
std::vector<PageCircle> takeCircles(const Screen& screen, InkMap& ink) {
  const Framebuffer& frame = screen.framebuffer();
  std::vector<PageCircle> circles;
  for (const DrawnCircle& c : screen.drawnCircles().visible(frame)) {
    if (!printsAsDot(c.colour)) continue;
    const double r = std::round(std::fabs(c.radius));
    // The centre pixel tells a disc from an outline; at radius 0 there is no inside to test, so
    // such a circle never counts as filled.
    const bool filled = r >= 1 && frame.pixel(c.x, c.y) == c.colour;
    forEachCirclePixel(c.x, c.y, r, [&](int x, int y) {
      // A circle may reach past the screen edge, where inkAt, which checks no bounds, would hit
      // another row or leave the map.
      if (x >= 0 && y >= 0 && x < Framebuffer::kWidth && y < Framebuffer::kHeight) inkAt(ink, x, y) = 0;
    });
    if (filled) {
      const int ri = static_cast<int>(r);
      for (int y = c.y - ri; y <= c.y + ri; ++y) {
        for (int x = c.x - ri; x <= c.x + ri; ++x) {
          if (x < 0 || y < 0 || x >= Framebuffer::kWidth || y >= Framebuffer::kHeight) continue;
          // Integer disc test: with ri 3 the offset (2, 2) is inside, 8 <= 9, and (3, 1) is not,
          // 10 > 9. The colour test leaves anything drawn over the disc in another colour in the
          // ink map.
          if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= ri * ri && frame.pixel(x, y) == c.colour) {
            inkAt(ink, x, y) = 0;
          }
        }
      }
    }
    circles.push_back({c.x, c.y, r, filled});
  }
  return circles;
}

void drawInk(cairo_t* cr, InkMap& ink) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, Framebuffer::kWidth);
  std::vector<std::uint8_t> rows(static_cast<size_t>(stride) * Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    std::copy_n(&inkAt(ink, 0, y), Framebuffer::kWidth, rows.data() + static_cast<size_t>(y) * stride);
  }
  // Cairo uses this buffer without copying it, so rows has to outlive the surface, which is
  // destroyed before the function returns.
  cairo_surface_t* mask = cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_A8, Framebuffer::kWidth,
                                                              Framebuffer::kHeight, stride);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
  // Nearest-pixel sampling keeps the scaled pixels hard-edged instead of blurring them.
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_mask(cr, pattern);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(mask);
}

void drawCircles(cairo_t* cr, const std::vector<PageCircle>& circles) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1.0);
  for (const PageCircle& c : circles) {
    // Pixel centres lie half a pixel in.
    cairo_new_sub_path(cr);
    if (c.filled) {
      // The extra half pixel reaches the outer edge of the rim pixels: radius 3 gives a disc 7
      // pixels wide, for columns -3 to +3.
      cairo_arc(cr, c.x + 0.5, c.y + 0.5, c.radius + 0.5, 0, 2 * M_PI);
      cairo_fill(cr);
    } else {
      // The floor of 0.5 keeps a circle of radius 0 visible: a stroke 1 wide then covers
      // everything from the centre out to 1 pixel.
      cairo_arc(cr, c.x + 0.5, c.y + 0.5, std::max(c.radius, 0.5), 0, 2 * M_PI);
      cairo_stroke(cr);
    }
  }
}

std::string utf8Of(unsigned char ch) { return cp437ToUtf8(std::string(1, static_cast<char>(ch))); }

void drawTexts(cairo_t* cr, const std::vector<PageText>& texts, int cellHeight) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Glyphs as wide as the cell, as high as its letters.
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, 12.5, cellHeight == 16 ? 14.0 : 9.5);
  cairo_set_font_matrix(cr, &size);
  for (const PageText& t : texts) {
    const std::string text = utf8Of(t.ch);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double baseline = t.y + (cellHeight == 16 ? 12.5 : 7.5);
    // Centres the glyph in its 8-pixel cell: an advance of 7.5 starts it 0.25 to the right.
    cairo_move_to(cr, t.x + (8 - extents.x_advance) / 2, baseline);
    // White glyphs need the inked cell already under them, so texts have to be drawn after the ink
    // map.
    const double shade = t.ink ? 0.0 : 1.0;
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_show_text(cr, text.c_str());
  }
}

// Each line of the caption centred, one under the other.
void drawCaption(cairo_t* cr, const std::string& caption, double top) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kCaptionPoints);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double baseline = top + kCaptionPoints * 1.8;
  for (std::size_t start = 0; start <= caption.size();) {
    std::size_t end = caption.find('\n', start);
    if (end == std::string::npos) end = caption.size();
    const std::string line = caption.substr(start, end - start);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    cairo_move_to(cr, (kPageWidth - extents.x_advance) / 2, baseline);
    cairo_show_text(cr, line.c_str());
    baseline += kCaptionPoints * 1.4;
    start = end + 1;
  }
}

// Cairo objects keep their first error and ignore later drawing, so one check after a run of calls
// covers them all.
void check(cairo_status_t status, const char* what) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw RuntimeError(ErrorCode::kOutOfMemory, what);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw RuntimeError(ErrorCode::kDeviceFault, std::string(what) + ": " + cairo_status_to_string(status));
  }
}

}  // namespace

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void drawScreenPicture(cairo_t* cr, const Screen& screen, double width) {
  InkMap ink(static_cast<size_t>(Framebuffer::kWidth) * Framebuffer::kHeight);
  const std::vector<std::uint8_t>& pixels = screen.framebuffer().pixels();
  for (size_t i = 0; i < ink.size(); ++i) ink[i] = printsAsDot(pixels[i]) ? 255 : 0;
  const std::vector<PageText> texts = takeText(screen, ink);
  const std::vector<PageCircle> circles = takeCircles(screen, ink);

  cairo_save(cr);
  const double scale = width / Framebuffer::kWidth;
  cairo_scale(cr, scale, scale);
  drawInk(cr, ink);
  drawCircles(cr, circles);
  drawTexts(cr, texts, screen.textGrid().cellHeight());
  cairo_restore(cr);
}

bool displayShowsScreen(const ChartDisplayList* display, const Screen& screen) {
  return display != nullptr && display->mainChartDrawn && display->screenFill == screen.fillCount();
}

std::vector<std::string> informationBoxLines(const Screen& screen) {
  // The box spans the text rows below the main chart, left of the buttons.
  constexpr int kFirstRow = 45, kLastRow = 56, kLastColumn = 52;
  const TextGrid& grid = screen.textGrid();
  std::vector<std::string> lines;
  if (grid.cellHeight() != 8) return lines;
  for (int row = kFirstRow; row <= std::min(kLastRow, grid.rows()); ++row) {
    std::string line;
    for (int column = 1; column <= kLastColumn; ++column) {
      const unsigned char ch = grid.cell(row, column).ch;
      line += drawnAsText(ch) ? static_cast<char>(ch) : ' ';
    }
    const size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    line.resize(end + 1);
    lines.push_back(cp437ToUtf8(line.substr(line.find_first_not_of(' '))));
  }
  return lines;
}

namespace {

// The chart screen's page: caption on top, the chart over the page's width
// and most of its height, the information box's lines and a legend at the
// foot.
void drawVectorPage(cairo_t* cr, const Screen& screen, const ChartDisplayList& display, const std::string& caption) {
  const std::vector<std::string> information = informationBoxLines(screen);
  constexpr double kLine = 10, kLegend = 28;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, kCaptionPoints);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, caption.c_str(), &extents);
  const double room = kPageWidth - 2 * kMargin;
  if (extents.x_advance > room) cairo_set_font_size(cr, kCaptionPoints * room / extents.x_advance);
  cairo_move_to(cr, kMargin, kMargin + kCaptionPoints);
  cairo_show_text(cr, caption.c_str());
  const double top = kMargin + kCaptionPoints + 10;
  const double foot = kPageHeight - kMargin - kLegend - kLine * static_cast<double>(information.size());
  const PageBox box{kMargin, top, room, foot - top - 6};
  drawChartVectors(cr, display, chartPageLayout(display, box));
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double y = foot + 8;
  for (const std::string& line : information) {
    cairo_move_to(cr, kMargin, y);
    cairo_show_text(cr, line.c_str());
    y += kLine;
  }
  drawChartLegend(cr, display, kMargin, kPageHeight - kMargin - 15, room);
}

}  // namespace

void drawChartPage(cairo_t* cr, const Screen& screen, const ChartDisplayList* display, const std::string& caption) {
  if (displayShowsScreen(display, screen)) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    drawVectorPage(cr, screen, *display, caption);
    cairo_restore(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  cairo_save(cr);
  cairo_translate(cr, kMargin, kMargin);
  drawScreenPicture(cr, screen, Framebuffer::kWidth * kPointsPerPixel);
  cairo_restore(cr);

  drawCaption(cr, caption, kMargin + Framebuffer::kHeight * kPointsPerPixel);
  cairo_restore(cr);
}

std::vector<std::uint8_t> pdfChartPage(const Screen& screen, const ChartDisplayList* display,
                                       const std::string& caption) {
  std::vector<std::uint8_t> bytes;
  {
    CairoSurface surface(cairo_pdf_surface_create_for_stream(appendToBytes, &bytes, kPageWidth, kPageHeight),
                    &cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Noctavel finder chart");
    CairoContext cr(cairo_create(surface.get()), &cairo_destroy);
    drawChartPage(cr.get(), screen, display, caption);
    cairo_show_page(cr.get());
    check(cairo_status(cr.get()), "the PDF page could not be drawn");
    cr.reset();
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), "the PDF page could not be written");
  }
  return bytes;
}

std::vector<std::uint8_t> pngChartPage(const Screen& screen, const ChartDisplayList* display,
                                       const std::string& caption) {
  const int width = static_cast<int>(std::lround(kPageWidth * kPngPixelsPerPoint));
  const int height = static_cast<int>(std::lround(kPageHeight * kPngPixelsPerPoint));
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
  check(cairo_surface_status(surface.get()), "the PNG page could not be made");
  {
    CairoContext cr(cairo_create(surface.get()), &cairo_destroy);
    cairo_scale(cr.get(), kPngPixelsPerPoint, kPngPixelsPerPoint);
    drawChartPage(cr.get(), screen, display, caption);
    check(cairo_status(cr.get()), "the PNG page could not be drawn");
  }
  // Encoded by the program's own writer, as fast as its screen shots; the
  // page library's writer spends most of a print searching for row filters.
  cairo_surface_flush(surface.get());
  const std::string png = rgbPng(width, height, cairo_image_surface_get_data(surface.get()),
                                 cairo_image_surface_get_stride(surface.get()));
  return {png.begin(), png.end()};
}

}  // namespace noctavel
