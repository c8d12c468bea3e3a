#include "plan/list_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "chart/chart_view.h"
#include "common/blanks.h"
#include "common/errors.h"
#include "screen/input_line.h"
#include "search/finder_chart.h"

namespace noctavel {

namespace {

constexpr int kListSlot = 3;          // the search menu's capture: the two never show together
constexpr WindowFrame kFrame{1, 1, 79, 57};  // in rows of the 60-row grid
constexpr int kTitleRow = 4, kNightRow = 5, kHeadRow = 7, kFirstRow = 8, kRowsShown = 44;
constexpr int kStatusRow = 54, kKeysRow = 55;
constexpr int kColumn = 3;
constexpr int kWidth = 75;

const std::string kUp("\0H", 2), kDown("\0P", 2), kPageUp("\0I", 2), kPageDown("\0Q", 2), kHome("\0G", 2),
    kEnd("\0O", 2), kDelete("\0S", 2);

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string fitted(const std::string& text, size_t width) { return padded(text.substr(0, width), width); }

std::string localDate(std::int64_t instantUtc, int offsetMinutes) {
  const std::time_t local = static_cast<std::time_t>(instantUtc + offsetMinutes * 60);
  std::tm parts{};
  gmtime_r(&local, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

std::string zoneText(int offsetMinutes) {
  char text[16];
  const int minutes = std::abs(offsetMinutes);
  std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

void clearRow(Screen& screen, int row) { screen.printAt(row, kColumn, std::string(kWidth, ' ')); }

void status(Screen& screen, const std::string& text) {
  screen.setTextColour(14, 1);
  screen.printAt(kStatusRow, kColumn, fitted(text, kWidth));
}

std::string prompt(Screen& screen, const std::string& question) {
  screen.setTextColour(14, 1);
  clearRow(screen, kStatusRow);
  screen.printAt(kStatusRow, kColumn, question);
  std::string field(12, ' ');
  inputLine(screen, 2, field, kStatusRow, kColumn + static_cast<int>(question.size()) + 1);
  return trimmed(field);
}

struct Shown {
  NightOverview overview;
  std::vector<NightRow> rows;
};

void drawHeader(Screen& screen, const NightOverview& overview, NightOrder order) {
  screen.setTextColour(15, 1);
  screen.printAt(kTitleRow, kColumn, fitted("OBSERVING LIST   " + siteLine(overview), kWidth));
  screen.setTextColour(14, 1);
  screen.printAt(kNightRow, kColumn, fitted(nightLine(overview), kWidth));
  screen.setTextColour(11, 1);
  screen.printAt(kHeadRow, kColumn,
                 fitted("Name           Type      Mag   Const.    Alt  Az Rise  Trans Set   Best Alt", kWidth));
  screen.setTextColour(14, 1);
  screen.printAt(kKeysRow, kColumn,
                 fitted("Enter chart  D remove  S sort  W save  R read  P print  ? help  Esc close", kWidth));
  (void)order;
}

void drawRows(Screen& screen, const Shown& shown, const ListWindowState& state) {
  for (int k = 0; k < kRowsShown; ++k) {
    const int index = state.top + k;
    const bool selected = index == state.selected;
    screen.setTextColour(selected ? 1 : 15, selected ? 7 : 1);
    if (index < static_cast<int>(shown.rows.size())) {
      screen.printAt(kFirstRow + k, kColumn, fitted(listRowText(shown.rows[index], shown.overview.offsetMinutes), kWidth));
    } else {
      screen.setTextColour(15, 1);
      clearRow(screen, kFirstRow + k);
    }
  }
  const int count = static_cast<int>(shown.rows.size());
  status(screen, std::to_string(count) + (count == 1 ? " target" : " targets") + ", sorted by " +
                     nightOrderName(state.order));
}

void keepSelectionShown(ListWindowState& state, int count) {
  state.selected = std::clamp(state.selected, 0, std::max(0, count - 1));
  if (state.selected < state.top) state.top = state.selected;
  if (state.selected >= state.top + kRowsShown) state.top = state.selected - kRowsShown + 1;
  state.top = std::clamp(state.top, 0, std::max(0, count - kRowsShown));
}

void saveList(const ListWindowInputs& inputs) {
  saveObservingList(inputs.directory.fileFor(kObservingListFile), inputs.list);
}

// Removes the target of that name from the list (the first of that name).
void removeNamed(ObservingList& list, const std::string& name) {
  const auto it = std::find_if(list.targets.begin(), list.targets.end(),
                               [&](const ObservingTarget& target) { return target.name == name; });
  if (it != list.targets.end()) list.targets.erase(it);
}

}  // namespace

std::string siteLine(const NightOverview& overview) {
  const ObservingSite& site = overview.setup.site;
  char text[96];
  std::snprintf(text, sizeof text, "Site %.2f%c %.2f%c %.0f m   Night of %s (%s)", std::fabs(site.latitude),
                site.latitude < 0 ? 'S' : 'N', std::fabs(site.longitude), site.longitude < 0 ? 'W' : 'E',
                site.elevation, localDate(overview.night.start, overview.offsetMinutes).c_str(),
                zoneText(overview.offsetMinutes).c_str());
  return text;
}

std::string nightLine(const NightOverview& overview) {
  const int offset = overview.offsetMinutes;
  std::string line;
  if (overview.dark.alwaysDark) {
    line = "Dark all night";
  } else if (!overview.dark.dusk) {
    line = "No darkness (Sun above -12)";
  } else {
    line = "Dusk " + clockOrDashes(overview.dark.dusk, offset) + " Dawn " + clockOrDashes(overview.dark.dawn, offset);
    if (overview.astronomical.dusk) {
      line += " (-18: " + clockOrDashes(overview.astronomical.dusk, offset) + "-" +
              clockOrDashes(overview.astronomical.dawn, offset) + ")";
    }
  }
  char moon[64];
  std::snprintf(moon, sizeof moon, "  Moon %d%% %s ", static_cast<int>(std::lround(overview.moonLit * 100)),
                overview.moonWaxing ? "waxing" : "waning");
  line += moon;
  switch (overview.moon.kind) {
    case NightEvents::Kind::Circumpolar: line += "up all night"; break;
    case NightEvents::Kind::NeverRises: line += "down all night"; break;
    default:
      line += "R" + clockOrDashes(overview.moon.rise, offset) + " S" + clockOrDashes(overview.moon.set, offset);
  }
  return line;
}

std::string listRowText(const NightRow& row, int offsetMinutes) {
  if (!row.target.found()) return fitted(row.entry.name, 14) + " not found";
  const auto clock = [offsetMinutes](const std::optional<std::int64_t>& t) { return clockOrDashes(t, offsetMinutes); };
  const auto [rise, set] = riseSetTexts(row, offsetMinutes);
  char numbers[48];
  std::snprintf(numbers, sizeof numbers, "%4d%4d ", static_cast<int>(std::lround(row.now.altitude)),
                static_cast<int>(std::lround(row.now.azimuth)) % 360);
  char best[16];
  std::snprintf(best, sizeof best, "%3d", static_cast<int>(std::lround(row.bestAltitude)));
  return fitted(row.entry.name, 14) + " " + fitted(row.target.type, 9) + " " + fitted(magnitudeText(row.target), 5) +
         " " + fitted(row.target.constellation, 9) + numbers + fitted(rise, 5) + " " + fitted(clock(row.events.transit), 5) +
         " " + fitted(set, 5) + " " + (row.best ? clock(row.best) + best : std::string("  -- "));
}

std::vector<NightRow> orderedNightRows(const ListWindowInputs& inputs, const NightOverview& overview) {
  std::vector<NightRow> rows = nightRows(inputs.catalogue, inputs.constellations, overview, inputs.list);
  sortNightRows(rows, inputs.state.order);
  inputs.state.shownNames.clear();
  for (const NightRow& row : rows) inputs.state.shownNames.push_back(row.entry.name);
  return rows;
}

namespace {

// The finder chart of a target just found (its record current) to the chart.
void handOffTarget(const ListWindowInputs& inputs, const ResolvedTarget& target) {
  handOffFinderChart(inputs.chart, inputs.requests, target.position.raHours, target.position.decDegrees);
  inputs.selection.kind = pageKindOf(target);
  // As after the star lookup: the views print the star's page (its record
  // and name current) in the information box.
  if (target.kind == ResolvedTarget::Kind::Star) inputs.selection.pageJustShown = 1;
  if (target.body) inputs.selectedBody = *target.body;
  inputs.catalogue.closeAllTables();
}

ResolvedTarget findEntry(const ListWindowInputs& inputs, const ObservingTarget& entry) {
  return findListTarget(inputs.catalogue, inputs.constellations, inputs.site, inputs.instantUtc, entry);
}

}  // namespace

bool handOffRow(const ListWindowInputs& inputs, const NightRow& row) {
  if (!row.target.found()) return false;
  // The row's record is made current again: the views print its page.
  handOffTarget(inputs, findEntry(inputs, row.entry));
  return true;
}

bool stepListTarget(const ListWindowInputs& inputs, int step) {
  ListWindowState& state = inputs.state;
  if (!state.charted || state.shownNames.empty()) return false;
  const int count = static_cast<int>(state.shownNames.size());
  for (int index = *state.charted + step; index >= 0 && index < count; index += step) {
    const auto it = std::find_if(inputs.list.targets.begin(), inputs.list.targets.end(),
                                 [&](const ObservingTarget& target) { return target.name == state.shownNames[index]; });
    if (it == inputs.list.targets.end()) continue;
    const ResolvedTarget target = findEntry(inputs, *it);
    if (!target.found()) continue;
    handOffTarget(inputs, target);
    state.charted = index;
    state.selected = index;
    return true;
  }
  return false;
}

void runListWindow(const ListWindowInputs& inputs) {
  Screen& screen = inputs.windows.screen;
  WindowState& window = inputs.windows.window;
  ListWindowState& state = inputs.state;
  screen.setTextRows(60);
  const int rowFactor = window.rowFactor;
  window.rowFactor = 1;
  selectCaptureSlot(window, kListSlot);
  drawDialogWindow(screen, window, inputs.windows.saveUnder, kFrame, 14, 1);
  const WindowFrame corner = window.frame;
  Shown shown;
  shown.overview = nightOverview(inputs.site, inputs.instantUtc);
  shown.rows = orderedNightRows(inputs, shown.overview);
  drawHeader(screen, shown.overview, state.order);
  std::string message;
  bool running = true;
  while (running) {
    keepSelectionShown(state, static_cast<int>(shown.rows.size()));
    drawRows(screen, shown, state);
    if (!message.empty()) status(screen, message);
    message.clear();
    std::string key;
    while (key.empty()) key = screen.pollKey();
    const int count = static_cast<int>(shown.rows.size());
    if (key == "\x1b") {
      running = false;
    } else if (key == kUp) {
      --state.selected;
    } else if (key == kDown) {
      ++state.selected;
    } else if (key == kPageUp) {
      state.selected -= kRowsShown;
      state.top -= kRowsShown;
    } else if (key == kPageDown) {
      state.selected += kRowsShown;
      state.top += kRowsShown;
    } else if (key == kHome) {
      state.selected = 0;
    } else if (key == kEnd) {
      state.selected = count - 1;
    } else if (key == "S" || key == "s") {
      state.order = static_cast<NightOrder>((static_cast<int>(state.order) + 1) % kNightOrders);
      sortNightRows(shown.rows, state.order);
      state.shownNames.clear();
      for (const NightRow& row : shown.rows) state.shownNames.push_back(row.entry.name);
    } else if ((key == "D" || key == "d" || key == kDelete) && count > 0) {
      removeNamed(inputs.list, shown.rows[state.selected].entry.name);
      shown.rows.erase(shown.rows.begin() + state.selected);
      state.shownNames.erase(state.shownNames.begin() + state.selected);
      state.charted.reset();
      saveList(inputs);
    } else if (key == "\r" && count > 0) {
      if (handOffRow(inputs, shown.rows[state.selected])) {
        state.charted = state.selected;
        running = false;
      } else {
        message = shown.rows[state.selected].entry.name + ": not found, no chart";
      }
    } else if (key == "W" || key == "w") {
      const std::string name = prompt(screen, "Save list as:");
      if (!name.empty() && isAcceptableListName(name)) {
        saveObservingList(inputs.directory.fileFor(name + std::string(kListExtension)), inputs.list);
        message = "List saved as " + name;
      } else if (!name.empty()) {
        message = "Not a list name: " + name;
      }
    } else if (key == "R" || key == "r") {
      const std::string name = prompt(screen, "Read list:");
      const auto file = isAcceptableListName(name) && !name.empty()
                            ? inputs.directory.find(name + std::string(kListExtension))
                            : std::nullopt;
      if (!file) {
        message = name.empty() ? "" : "No list named " + name;
      } else {
        std::vector<std::string> problems;
        try {
          inputs.list = readObservingList(*file, problems);
          saveList(inputs);
          shown.rows = orderedNightRows(inputs, shown.overview);
          state.selected = state.top = 0;
          state.charted.reset();
          message = "Read " + name + (problems.empty() ? "" : ": " + problems.front());
        } catch (const RuntimeError& error) {
          message = error.what();
        }
      }
    } else if ((key == "P" || key == "p") && inputs.printNight) {
      status(screen, "Printing the night...");
      try {
        inputs.printNight();
        message = "The night is printed";
      } catch (const RuntimeError& error) {
        message = error.what();
      }
    }
  }
  inputs.windows.saveUnder.restore(screen, kSaveUnderFiles[kListSlot], corner.left, corner.top);
  window.saveUnderSlot = 0;
  window.capturedFlag = 0;
  window.rowFactor = rowFactor;
  screen.setTextColour(14, 1);
}

}  // namespace noctavel
