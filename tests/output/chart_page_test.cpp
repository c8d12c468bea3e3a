#include "output/chart_page.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "support/test_screen.h"

namespace noctavel {
namespace {

// The PNG page read back, looked up by screen pixel.
struct PageImage {
  explicit PageImage(const std::vector<std::uint8_t>& png) {
    struct Reader {
      const std::vector<std::uint8_t>& bytes;
      size_t at = 0;
    } reader{png};
    surface.reset(cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
          auto* r = static_cast<Reader*>(closure);
          if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
          std::copy_n(r->bytes.begin() + static_cast<std::ptrdiff_t>(r->at), length, data);
          r->at += length;
          return CAIRO_STATUS_SUCCESS;
        },
        &reader));
  }
  int width() const { return cairo_image_surface_get_width(surface.get()); }
  // True where the page is dark at the centre of screen pixel (x, y).
  bool inked(double x, double y) const {
    constexpr double kMargin = 36, kScale = (kPageWidth - 2 * kMargin) / 640, kDots = 2;
    const int px = static_cast<int>((kMargin + x * kScale) * kDots), py = static_cast<int>((kMargin + y * kScale) * kDots);
    cairo_surface_flush(surface.get());
    const auto* row = cairo_image_surface_get_data(surface.get()) + py * cairo_image_surface_get_stride(surface.get());
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[px];
    return (argb & 0xFF) < 128;
  }
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, &cairo_surface_destroy};
};

TEST(ChartPage, TheScreenPrintsBlackOnWhiteAtTheTopOfAPortraitPage) {
  testing::TestScreen t;
  Screen& screen = t.screen;
  screen.fillScreen(8);                                      // dark grey: paper
  screen.drawLine(10, 10, 200, 20, 15, LineShape::FilledBox);  // white: ink
  screen.drawLine(10, 40, 200, 50, 9, LineShape::FilledBox);   // light blue: paper
  const PageImage page(pngChartPage(screen, nullptr, "caption"));
  EXPECT_EQ(page.width(), 1191);
  EXPECT_TRUE(page.inked(100.5, 15.5));
  EXPECT_FALSE(page.inked(100.5, 45.5));
  EXPECT_FALSE(page.inked(300.5, 300.5));
}

TEST(ChartPage, OnlyWhatStillStandsOnTheScreenIsPrinted) {
  // A star disc and a text drawn, then covered: the page must not bring them
  // back from the record of what was drawn.
  testing::TestScreen t;
  Screen& screen = t.screen;
  screen.fillScreen(0);
  screen.setTextColour(14, 1);
  for (int x : {100, 300}) {
    screen.drawCircle(x, 100, 6, 15);
    screen.floodFill(x, 100, 15, 15);
  }
  screen.printAt(20, 10, "MMMM");
  screen.printAt(20, 40, "MMMM");
  screen.drawLine(290, 90, 310, 110, 0, LineShape::FilledBox);   // the second disc erased
  screen.drawLine(312, 304, 350, 336, 1, LineShape::FilledBox);  // the second text erased
  const PageImage page(pngChartPage(screen, nullptr, ""));
  EXPECT_TRUE(page.inked(100.5, 100.5));
  EXPECT_TRUE(page.inked(105.5, 100.5)) << "the disc is drawn out to its edge";
  EXPECT_FALSE(page.inked(300.5, 100.5));
  EXPECT_FALSE(page.inked(305.5, 100.5));
  auto textInk = [&](int column) {
    int inked = 0;
    for (int y = 304; y < 320; ++y) {
      for (int x = (column - 1) * 8; x < (column + 3) * 8; ++x) inked += page.inked(x + 0.5, y + 0.5);
    }
    return inked;
  };
  EXPECT_GT(textInk(10), 20);
  EXPECT_EQ(textInk(40), 0);
}

}  // namespace
}  // namespace noctavel
