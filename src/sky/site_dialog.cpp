#include "sky/site_dialog.h"

#include <cmath>
#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "screen/input_line.h"

namespace noctavel {

namespace {

constexpr int kTextColumn = 37;
constexpr int kMessageRow = 19;
constexpr int kLetterMode = 2;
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
      askTime();
      if (confirmed()) return true;
    }
  }

  const SiteSetup& edited() const { return edited_; }

private:
  void drawWindow() {
    screen_.mouseHide();
    drawDialogWindow(screen_, window_, saveUnder_, {33, 8, 66, 21}, 0, 6);
    window_.saveUnderSlot = 0;
    print(10, kTextColumn, "Site and time");
  }

  void print(int row, int column, std::string_view text) { screen_.printAt(row, column, text); }

  std::string answerAt(int row, int column, int width) {
    screen_.setCursor(row, std::clamp(column, 1, 80));
    std::string answer = blanks(width);
    inputLine(screen_, kLetterMode, answer, row, column);
    return trimmed(answer);
  }

  void refuse(const std::string& problem) {
    print(kMessageRow, kTextColumn, problem.substr(0, 29));
    delaySeconds(screen_, 2);
    print(kMessageRow, kTextColumn, blanks(29));
  }

  // "Latitude (51.4779°) " and the answer after it; an empty answer keeps
  // the value.
  void askNumber(int row, const char* label, double value, const std::string& unit, double ObservingSite::*field) {
    const std::string prompt = std::string(label) + " (" + withoutLeadingBlank(numberText(value)) + unit + ") ";
    while (true) {
      print(row, kTextColumn, blanks(29));
      print(row, kTextColumn, prompt);
      const int column = kTextColumn + static_cast<int>(prompt.size());
      const std::string answer = answerAt(row, column, std::max(1, 65 - column));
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

  void askTime() {
    while (true) {
      print(16, kTextColumn, blanks(29));
      print(16, kTextColumn, ("Time (" + edited_.time.text + ")").substr(0, 29));
      print(18, kTextColumn, "now or YYYY-MM-DDTHH:MM+HH:MM");
      print(17, kTextColumn, blanks(29));
      const std::string answer = answerAt(17, kTextColumn, 28);
      if (answer.empty()) return;
      std::string problem;
      if (auto time = parseTime(answer, problem)) {
        edited_.time = *time;
        return;
      }
      refuse(problem);
    }
  }

  bool confirmed() {
    print(20, kTextColumn, "Is this OK?");
    const std::string answer = answerAt(20, 50, 3);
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
