#pragma once
// The steps of one print, in the format the printer takes: for the Epson
// stream one empty line and then the bit-image steps, for a page file the
// page's bytes in pieces.

#include <cstdint>
#include <string>
#include <vector>

#include "chart/chart_display_list.h"
#include "output/printer_channel.h"
#include "screen/screen.h"

namespace noctavel {

// A page file draws the chart of `display` while it stands for the screen.
std::vector<std::vector<std::uint8_t>> printJobSteps(PrintFormat format, const Screen& screen,
                                                     const ChartDisplayList* display, const std::string& caption);

}  // namespace noctavel
