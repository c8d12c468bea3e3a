#include "chart/chart_display_list.h"

#include <algorithm>
#include <string>
#include <utility>

namespace noctavel {

StarLabel::StarLabel(std::string_view text) {
  size_ = static_cast<std::uint8_t>(std::min(text.size(), text_.size()));
  std::copy_n(text.begin(), size_, text_.begin());
}

void ChartDisplayList::clearArea(ChartArea area) {
  std::erase_if(items, [area](const ChartItem& item) { return item.area == area; });
  stars[static_cast<std::size_t>(area)].clear();
  if (area == ChartArea::MainChart) mainChartDrawn = false;
  else view(area) = {};
}

void ChartDisplayList::takeRoomForStars(ChartArea area, std::vector<StarMark>&& room) {
  std::vector<StarMark>& marks = stars[static_cast<std::size_t>(area)];
  if (marks.capacity() >= room.capacity()) return;
  room.assign(marks.begin(), marks.end());
  marks.swap(room);
}

void ChartDisplayList::clearKind(ChartItemKind kind) {
  std::erase_if(items, [kind](const ChartItem& item) { return item.kind == kind; });
}

ExactPixel screenPointOfPanel(PanelCode code, ExactPixel at, std::string_view finderOrientation,
                              std::string_view mainOrientation) {
  const std::string_view text = code == PanelCode::Finder ? finderOrientation : mainOrientation;
  if (orientationReverses(text)) at.x = 1000.0f - at.x;
  if (orientationInverts(text)) at.y = (code == PanelCode::MainPolar ? 600.0f : 200.0f) - at.y;
  if (code == PanelCode::MainStereographic) at.y += 200.0f;
  return at;
}

StarLabel starLabelOf(std::string_view designation) {
  static constexpr std::pair<std::string_view, std::string_view> kGreek[] = {
      {"Alp", "\u03b1"}, {"Bet", "\u03b2"}, {"Gam", "\u03b3"}, {"Del", "\u03b4"}, {"Eps", "\u03b5"},
      {"Zet", "\u03b6"}, {"Eta", "\u03b7"}, {"The", "\u03b8"}, {"Iot", "\u03b9"}, {"Kap", "\u03ba"},
      {"Lam", "\u03bb"}, {"Mu", "\u03bc"},  {"Nu", "\u03bd"},  {"Xi", "\u03be"},  {"Omi", "\u03bf"},
      {"Pi", "\u03c0"},  {"Rho", "\u03c1"}, {"Sig", "\u03c3"}, {"Tau", "\u03c4"}, {"Ups", "\u03c5"},
      {"Phi", "\u03c6"}, {"Chi", "\u03c7"}, {"Psi", "\u03c8"}, {"Ome", "\u03c9"}};
  static constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  if (designation.size() < 4) return {};
  const std::string_view head = designation.substr(0, 4);
  if (head[0] >= '0' && head[0] <= '9') {
    std::size_t digits = 0;
    while (digits < head.size() && head[digits] >= '0' && head[digits] <= '9') ++digits;
    return StarLabel(head.substr(0, digits));
  }
  std::string_view letters = head.substr(0, 3);
  while (!letters.empty() && letters.back() == ' ') letters.remove_suffix(1);
  for (const auto& [abbreviation, letter] : kGreek) {
    if (letters != abbreviation) continue;
    std::string label(letter);
    if (head[3] >= '0' && head[3] <= '9') label += kSuperscripts[head[3] - '0'];
    return StarLabel(label);
  }
  return {};
}

}  // namespace noctavel
