#include "scopes/scope_dialog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/blanks.h"
#include "common/number_text.h"
#include "scopes/scope_setup.h"
#include "scopes/setup_files.h"
#include "screen/input_line.h"
#include "screen/window.h"

namespace noctavel {

namespace {

constexpr int kTextColumn = 37;    // every line of the dialog starts here
constexpr int kRightColumn = 52;   // second name of a listing row
constexpr int kListedNameWidth = 14;  // what fits between a column and the frame
constexpr int kLetterMode = 2;
constexpr int kNameMode = 0;
const std::string kDegree = "\xF8";
constexpr int kRefusalRow = 18;    // free below the prompts of manual entry
constexpr int kRefusalWidth = 28;  // what fits between the text column and the frame

std::string shortNumber(float value) { return withoutLeadingBlank(numberText(value)); }

bool isLetter(std::string_view key, char lower) {
  return key.size() == 1 && (key[0] == lower || key[0] == lower - 'a' + 'A');
}


// The prompt lines of manual entry, composed once from the set-up as it was.
struct EntryLines {
  std::string finderField, finderOrientation, finderMagnitude;
  std::string mainField, mainOrientation, mainMagnitude;
};

EntryLines composeEntryLines(const ScopeSetup& s) {
  return {"Finderscope Field (" + s.finderField + kDegree + ")",
          "Inverted,Reversed (" + s.finderOrientation + ")",
          "Magnitude Limit (" + numberText(s.finderMagLimit) + " )",
          "Mainscope Field (" + s.mainField + kDegree + ")",
          "Inverted,Reversed (" + s.mainOrientation + ")",
          "Magnitude Limit (" + numberText(s.mainMagLimit) + " )"};
}

enum class Step { CutOff, Source, LoadFile, Listing, ManualEntry, Done };
enum class SaveOutcome { Saved, NotSaved, NameEmpty };

class ScopeDialog {
public:
  ScopeDialog(const ScreenWindows& windows, ScopeSetup& setup, std::string& setupName, const WorkingDirectory& directory)
      : windows_(windows), screen_(windows.screen), setup_(setup), setupName_(setupName), directory_(directory) {}

  void run() {
    Step step = Step::CutOff;
    while (step != Step::Done) step = perform(step);
  }

private:
  Step perform(Step step) {
    switch (step) {
      case Step::CutOff: return askCutOff();
      case Step::Source: return askSource();
      case Step::LoadFile: return loadFromFile();
      case Step::Listing: return listSetupFiles();
      case Step::ManualEntry: return enterManually();
      case Step::Done: break;
    }
    return Step::Done;
  }

  // The dialog window: the first one drawn captures into the caller's slot,
  // later ones only clear the window.
  void drawDialogWindow() {
    WindowState& window = windows_.window;
    noctavel::drawDialogWindow(screen_, window, windows_.saveUnder, {33, 8, 66, 21}, 0, 6);
    window.saveUnderSlot = 0;
  }

  void print(int row, int column, std::string_view text) { screen_.printAt(row, column, text); }

  // Fields that start beyond the last column (long texts from a file) edit
  // from their first position, as any other.
  void placeCursor(int row, int column) { screen_.setCursor(row, std::clamp(column, 1, 80)); }

  std::string waitForKey() {
    std::string key;
    while (key.empty()) key = screen_.waitKey();
    return key;
  }

  Step askCutOff() {
    while (true) {
      screen_.mouseHide();
      drawDialogWindow();
      drawDialogWindow();
      print(10, kTextColumn, "Enable Deep Sky Object");
      print(11, kTextColumn, "      Magnitude Limit?   ");
      const std::string key = waitForKey();
      if (isLetter(key, 'y') || isLetter(key, 'n')) {
        setup_.objectMagLimitOn = isLetter(key, 'y') ? 1 : 0;
        return Step::Source;
      }
    }
  }

  Step askSource() {
    print(10, kTextColumn, "Input from File (Y/n)  ");
    print(11, kTextColumn, blanks(23));
    print(20, kTextColumn, "Press return to exit       ");
    failures_ = 0;
    const std::string key = waitForKey();
    if (isLetter(key, 'y')) return Step::LoadFile;
    if (isLetter(key, 'n')) return Step::ManualEntry;
    return Step::Done;
  }

  void refuseName(int row) {
    print(row, kTextColumn, "Illegal...  file name");
    print(row + 1, kTextColumn, "extensions not allowed");
    delaySeconds(screen_, 2);
  }

  Step loadFromFile() {
    std::string& name = setupName_;
    while (true) {
      drawDialogWindow();
      placeCursor(10, kTextColumn);
      print(10, kTextColumn, "Filename? ");
      placeCursor(10, 47);
      name = blanks(12);
      inputLine(screen_, kNameMode, name, 10, 47);
      if (name.empty()) continue;
      if (!isAcceptableSetupName(name)) {
        refuseName(12);
        continue;
      }
      print(10, 48 + static_cast<int>(name.size()), kSetupExtension);
      name += kSetupExtension;

      const std::optional<std::filesystem::path> file = directory_.find(name);
      if (!file) {
        if (failures_ == 2) {
          print(12, kTextColumn, "That file does not exist");
          print(13, kTextColumn, "Do you wish to ");
          print(14, kTextColumn, "see a directory listing?");
          if (isLetter(waitForKey(), 'y')) return Step::Listing;
        } else {
          print(12, kTextColumn, "That file does not exist");
          print(13, kTextColumn, "Please try again");
          ++failures_;
          delaySeconds(screen_, 1);
        }
        continue;
      }

      const ScopeSetup before = setup_;
      loadScopeSetup(*file, setup_);
      showLoadedSetup();
      if (const std::optional<std::string> refusal = setupRefusal(setup_)) {
        print(19, kTextColumn, *refusal);
        setup_ = before;
        delaySeconds(screen_, 2);
        continue;
      }
      placeCursor(20, kTextColumn);
      print(20, kTextColumn, "Is this OK?");
      std::string answer = blanks(9);
      inputLine(screen_, kLetterMode, answer, 20, 50);
      if (isYesAnswer(answer)) return Step::Done;
      setup_ = before;  // not taken: the set-up in effect before the file stays
      return Step::CutOff;
    }
  }

  void showLoadedSetup() {
    print(12, kTextColumn, "Finderscope Field (" + setup_.finderField + kDegree + ")");
    print(13, kTextColumn, "Inverted,Reversed (" + setup_.finderOrientation + ")");
    print(14, kTextColumn, "Finder Magnitude (" + numberText(setup_.finderMagLimit) + ")");
    print(16, kTextColumn, "Mainscope Field (" + setup_.mainField + kDegree + ")");
    print(17, kTextColumn, "Inverted,Reversed (" + setup_.mainOrientation + ")");
    print(18, kTextColumn, "Main Magnitude (" + numberText(setup_.mainMagLimit) + ")");
  }

  // Two names a row, eighteen a page; "More--" between pages.
  Step listSetupFiles() {
    failures_ = 1;
    screen_.mouseHide();
    drawDialogWindow();
    placeCursor(10, kTextColumn);
    const std::vector<std::string> names = setupFileNames(directory_.path());
    size_t next = 0;
    auto takeName = [&]() -> std::string {
      return next < names.size() ? names[next++].substr(0, kListedNameWidth) : std::string();
    };

    print(10, kTextColumn, takeName());
    const std::string second = takeName();
    print(10, kRightColumn, second);
    int row = 11;
    while (!second.empty()) {
      const std::string left = takeName();
      if (left.empty()) break;
      print(row, kTextColumn, left);
      const std::string right = takeName();
      if (right.empty()) break;
      print(row, kRightColumn, right);
      if (++row < 19) continue;
      row = 10;
      placeCursor(20, kTextColumn);
      print(20, kTextColumn, "More--");
      std::string answer = blanks(1);
      inputLine(screen_, kLetterMode, answer, 20, 45);
      if (answer == "N" || answer == "n") break;
      screen_.mouseHide();
      drawDialogWindow();
    }
    delaySeconds(screen_, 5);
    return Step::LoadFile;
  }

  // One typed value: the prompt line at column 37 and the answer field at
  // column line length + base (its first position shows one column
  // further). Editing starts at the field's first position.
  std::string ask(int row, const std::string& line, int base, int width, int mode, float* value = nullptr) {
    print(row, kTextColumn, line);
    const int column = static_cast<int>(line.size()) + base;
    if (refusalShown_) print(row, column + 1, blanks(width));  // the refused answer goes
    placeCursor(row, column);
    std::string answer = blanks(width);
    const float number = inputLine(screen_, mode, answer, row, column);
    if (value) *value = number;
    return answer;
  }

  // A value the telescope views cannot draw is refused under the prompts
  // and asked for again; the refusal goes once a value is taken.
  void refuseValue(const std::string& reason) {
    print(kRefusalRow, kTextColumn, reason);
    refusalShown_ = true;
  }
  void clearRefusal() {
    if (refusalShown_) print(kRefusalRow, kTextColumn, blanks(kRefusalWidth));
    refusalShown_ = false;
  }

  void askField(int row, const std::string& line, int base, std::string& field) {
    while (true) {
      float value = 0;
      std::string answer = ask(row, line, base, 5, kNumericInput, &value);
      if (value == 0) break;  // an answer of value 0 never replaces a field
      if (isDrawableField(value)) {
        field = std::move(answer);
        break;
      }
      refuseValue("Fields are " + shortNumber(kNarrowestField) + " to " + shortNumber(kWidestField) + " degrees");
    }
    clearRefusal();
  }

  void askOrientation(int row, const std::string& line, int base, int width, std::string& orientation) {
    const std::string answer = ask(row, line, base, width, kLetterMode);
    orientation = answer == "." ? std::string() : answer;
  }

  // An empty answer keeps the magnitude as it is; any other sets it to the
  // answer's leading number (0 when there is none).
  void askMagnitude(int row, const std::string& line, int base, float& limit) {
    while (true) {
      float value = 0;
      if (ask(row, line, base, 5, kNumericInput, &value).empty()) break;
      if (isDrawableMagLimit(value)) {
        limit = value;
        break;
      }
      refuseValue("Limits are " + shortNumber(kBrightestMagLimit) + " to " + shortNumber(kFaintestMagLimit));
    }
    clearRefusal();
  }

  Step enterManually() {
    const EntryLines lines = composeEntryLines(setup_);
    while (true) {
      drawDialogWindow();
      askField(10, lines.finderField, 37, setup_.finderField);
      askOrientation(11, lines.finderOrientation, 37, 5, setup_.finderOrientation);
      askMagnitude(12, lines.finderMagnitude, 38, setup_.finderMagLimit);
      askField(14, lines.mainField, 36, setup_.mainField);
      askOrientation(15, lines.mainOrientation, 36, 4, setup_.mainOrientation);
      askMagnitude(16, lines.mainMagnitude, 37, setup_.mainMagLimit);
      if (askToSave() != SaveOutcome::NameEmpty) return Step::Done;
    }
  }

  SaveOutcome askToSave() {
    while (true) {
      if (!askSaveQuestion()) return SaveOutcome::NotSaved;
      placeCursor(20, kTextColumn);
      print(20, kTextColumn, blanks(21));
      std::string& name = setupName_;
      name = blanks(8);
      print(20, kTextColumn, "Filename? ");
      inputLine(screen_, kNameMode, name, 20, 47);
      if (name.empty()) return SaveOutcome::NameEmpty;
      if (!isAcceptableSetupName(name)) {
        refuseName(20);
        print(20, kTextColumn, blanks(21));
        print(21, kTextColumn, blanks(22));
        continue;
      }
      name += kSetupExtension;
      saveScopeSetup(directory_.fileFor(name), setup_);
      return SaveOutcome::Saved;
    }
  }

  // The answer field overlays the question and editing goes on from where
  // the last answer ended, so one key answers.
  bool askSaveQuestion() {
    while (true) {
      print(20, kTextColumn, "Save configuration?");
      std::string answer = blanks(3);
      inputLine(screen_, kLetterMode, answer, 20, kTextColumn);
      answer = trimmed(answer);
      if (isYesAnswer(answer)) return true;
      if (answer == "n" || answer == "N") return false;
    }
  }

  ScreenWindows windows_;
  Screen& screen_;
  ScopeSetup& setup_;
  std::string& setupName_;
  const WorkingDirectory& directory_;
  int failures_ = 0;  // names in a row for which no file exists
  bool refusalShown_ = false;
};

}  // namespace

void editScopeSetup(const ScreenWindows& windows, ScopeSetup& setup, std::string& setupName,
                    const WorkingDirectory& directory) {
  ScopeDialog(windows, setup, setupName, directory).run();
}

}  // namespace noctavel
