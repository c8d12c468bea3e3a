#include "sky/site_dialog.h"

#include <cmath>
#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "screen/input_line.h"

namespace noctavel {

namespace {

constexpr int kTextColumn = 25;
constexpr int kTextWidth = 45;          // to column 69, inside the frame
constexpr int kNumberFieldLength = 14;  // "-122.419420000": more digits than any site needs
constexpr int kMessageRow = 21;
constexpr int kLetterMode = 2;
// The degree sign of code page 437. It is a single byte, so prompt.size() in askNumber still
// counts screen columns; a two-byte UTF-8 sign would shift the answer by one.
const std::string kDegree = "\xF8";

class SiteDialog {
public:
  SiteDialog(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder, SiteSetup& setup)
      : screen_(screen), window_(window), saveUnder_(saveUnder), edited_(setup) {}

  // True when the user accepted the values.
  bool run() {
    while (true) {
      drawWindow();
      askNumber(12, "Latitude", edited_.site.latitude, kDegree, &ObservingSite::latitude);
      askNumber(13, "Longitude", edited_.site.longitude, kDegree, &ObservingSite::longitude);
      askNumber(14, "Elevation", edited_.site.elevation, " m", &ObservingSite::elevation);
      askZone();
      askTime();
      if (confirmed()) return true;
    }
  }

  const SiteSetup& edited() const { return edited_; }

private:
  void drawWindow() {
    screen_.mouseHide();
    drawDialogWindow(screen_, window_, saveUnder_, {21, 8, 70, 23}, 0, 6);
    window_.saveUnderSlot = 0;
    print(10, kTextColumn, "Site and time");
  }

  void print(int row, int column, std::string_view text) { screen_.printAt(row, column, text); }

  std::string answerAt(int row, int column, int width, int mode = kLetterMode) {
    screen_.setCursor(row, std::clamp(column, 1, 80));
    std::string answer = blanks(width);
    inputLine(screen_, mode, answer, row, column);
    return trimmed(answer);
  }

  void refuse(const std::string& problem) {
    print(kMessageRow, kTextColumn, problem.substr(0, kTextWidth));
    delaySeconds(screen_, 2);
    print(kMessageRow, kTextColumn, blanks(kTextWidth));
  }

  // "Latitude (51.4779°) " and the answer after it; an empty answer keeps
  // the value. A value of more digits than leave the answer its room is
  // shown to 7 significant digits.
  static std::string numberPrompt(const char* label, double value, const std::string& unit) {
    const auto prompt = [&](const std::string& number) {
      return std::string(label) + " (" + withoutLeadingBlank(number) + unit + ") ";
    };
    const std::string full = prompt(numberText(value));
    if (static_cast<int>(full.size()) + kNumberFieldLength <= kTextWidth) return full;
    return prompt(numberText(static_cast<float>(value)));
  }

  void askNumber(int row, const char* label, double value, const std::string& unit, double ObservingSite::*field) {
    const std::string prompt = numberPrompt(label, value, unit);
    while (true) {
      print(row, kTextColumn, blanks(kTextWidth));
      print(row, kTextColumn, prompt);
      const int column = kTextColumn + static_cast<int>(prompt.size());
      const std::string answer = answerAt(row, column, std::max(1, kTextColumn + kTextWidth - 1 - column));
      if (answer.empty()) return;
      const std::optional<double> number = decimalNumber(answer);
      ObservingSite trial = edited_.site;
      if (number) trial.*field = *number;
      const std::string problem = number ? siteProblem(trial) : std::string(label) + " must be a number";
      if (problem.empty()) {
        edited_.site = trial;
        return;
      }
      refuse(problem);
    }
  }

  // The zone's name on a line of its own: the database's longest names
  // ("America/Argentina/Buenos_Aires") fit the answer.
  void askZone() {
    while (true) {
      print(15, kTextColumn, blanks(kTextWidth));
      print(15, kTextColumn, ("Zone (" + edited_.zone.name() + ")").substr(0, kTextWidth));
      print(16, kTextColumn, blanks(kTextWidth));
      const std::string answer = answerAt(16, kTextColumn, kTextWidth - 1, kZoneNameInput);
      if (answer.empty()) return;
      std::string problem;
      if (auto zone = TimeZone::named(answer, problem)) {
        edited_.zone = *zone;
        return;
      }
      refuse(problem);
    }
  }

  // A time without an offset is read on the site's clock.
  void askTime() {
    while (true) {
      print(17, kTextColumn, blanks(kTextWidth));
      print(17, kTextColumn, ("Time (" + edited_.time.text + ")").substr(0, kTextWidth));
      print(19, kTextColumn, "now or YYYY-MM-DDTHH:MM+HH:MM");
      print(18, kTextColumn, blanks(kTextWidth));
      const std::string answer = answerAt(18, kTextColumn, 28);
      if (answer.empty()) return;
      std::string problem;
      if (auto time = parseTime(answer, edited_.zone, problem)) {
        edited_.time = *time;
        return;
      }
      refuse(problem);
    }
  }

  bool confirmed() {
    print(22, kTextColumn, "Is this OK?");
    const std::string answer = answerAt(22, kTextColumn + 13, 3);
    return isYesAnswer(answer);
  }

  Screen& screen_;
  WindowState& window_;
  const SaveUnderFiles& saveUnder_;
  SiteSetup edited_;
};

}  // namespace

bool editSiteSetup(Screen& screen, WindowState& window, const SaveUnderFiles& saveUnder,
                   const WorkingDirectory& directory, SiteSetup& setup) {
  SiteDialog dialog(screen, window, saveUnder, setup);
  if (!dialog.run()) return false;
  setup = dialog.edited();
  saveSiteSetup(directory.fileFor(kSiteFileName), setup);
  return true;
}

}  // namespace noctavel
