#include "scopes/scope_dialog.h"

#include <algorithm>
#include <cmath>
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
constexpr int kOpticsWidth = 6;    // the answer field of an optics value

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

enum class Step { CutOff, Source, LoadFile, Listing, ManualEntry, OpticsEntry, Done };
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
      case Step::OpticsEntry: return enterOptics();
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
      print(11, kTextColumn, "      Magnitude Limit? (y/n)");
      const std::string key = waitForKey();
      if (isLetter(key, 'y') || isLetter(key, 'n')) {
        setup_.objectMagLimitOn = isLetter(key, 'y') ? 1 : 0;
        return Step::Source;
      }
    }
  }

  // The capital Y is the answer Enter gives.
  Step askSource() {
    print(10, kTextColumn, "Input from File (Y/n)  ");
    print(11, kTextColumn, blanks(28));
    print(12, kTextColumn, "O: by the optics");
    print(20, kTextColumn, "Any other key to exit      ");
    failures_ = 0;
    const std::string key = waitForKey();
    if (isLetter(key, 'y') || key == "\r") return Step::LoadFile;
    if (isLetter(key, 'n')) return Step::ManualEntry;
    if (isLetter(key, 'o')) return Step::OpticsEntry;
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
          print(15, kTextColumn, "(y/n)");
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
      try {
        loadScopeSetup(*file, setup_);
      } catch (const SetupRefused& refused) {
        // Optics out of range: the whole file is refused and the set-up in
        // effect stays.
        print(12, kTextColumn, "Not taken, set-up kept:");
        print(13, kTextColumn, refused.refusal.part);
        print(14, kTextColumn, refused.refusal.reason);
        delaySeconds(screen_, 2);
        continue;
      }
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

  // A field typed in degrees replaces the instrument's optics.
  void askField(int row, const std::string& line, int base, std::string& field, bool& typed) {
    while (true) {
      float value = 0;
      std::string answer = ask(row, line, base, 5, kNumericInput, &value);
      if (value == 0) break;  // an answer of value 0 never replaces a field
      if (isDrawableField(value)) {
        field = std::move(answer);
        typed = true;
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
      bool finderTyped = false, mainTyped = false;
      askField(10, lines.finderField, 37, setup_.finderField, finderTyped);
      if (finderTyped) setup_.finderOptics = {};
      askOrientation(11, lines.finderOrientation, 37, 5, setup_.finderOrientation);
      askMagnitude(12, lines.finderMagnitude, 38, setup_.finderMagLimit);
      askField(14, lines.mainField, 36, setup_.mainField, mainTyped);
      if (mainTyped) setup_.mainOptics = {};
      askOrientation(15, lines.mainOrientation, 36, 4, setup_.mainOrientation);
      askMagnitude(16, lines.mainMagnitude, 37, setup_.mainMagLimit);
      if (askToSave() != SaveOutcome::NameEmpty) return Step::Done;
    }
  }

  // ---- The instruments by their optics ----

  // One optics value: Enter keeps the value shown (0: none), "." clears it
  // when `clearable`; anything else must be a number in its range, else the
  // reason is shown and the value asked again.
  enum class Answer { Kept, Cleared, Typed };
  Answer askOpticsValue(int row, const std::string& label, OpticsValue kind, float& value, bool clearable) {
    Answer outcome = Answer::Kept;
    while (true) {
      const std::string line = label + " (" + (value > 0 ? shortNumber(value) : std::string()) + ")";
      print(row, kTextColumn, blanks(kRefusalWidth));
      const std::string answer = trimmed(ask(row, line, kTextColumn, kOpticsWidth, kNumericInput));
      if (answer.empty()) break;
      if (answer == "." && clearable) {
        value = 0;
        outcome = Answer::Cleared;
        break;
      }
      const auto refusal = refusalOfAnswer(kind, answer);
      if (!refusal) {
        value = static_cast<float>(parseLeadingNumber(answer)->value);
        outcome = Answer::Typed;
        break;
      }
      refuseValue(*refusal);
    }
    clearRefusal();
    return outcome;
  }

  void refuseUntilAnswered(const std::string& reason) {
    refuseValue(reason);
    delaySeconds(screen_, 1);
  }

  // "48x 1.08° pupil 4.2mm": what an instrument shows with these optics.
  static std::string resultLine(double power, double field, double aperture) {
    auto tenths = [](double v) { return shortNumber(static_cast<float>(std::round(v * 10.0) / 10.0)); };
    return tenths(power) + "x " + trueFieldText(field) + kDegree + " pupil " + tenths(exitPupil(aperture, power)) +
           "mm";
  }
  static float offeredLimit(double aperture) {
    return static_cast<float>(std::round(magnitudeLimitFromAperture(aperture) * 10.0) / 10.0);
  }
  static std::string offerLine(double aperture) { return "Aperture gives ML" + numberText(offeredLimit(aperture)); }

  // The orientation and the magnitude limit of an instrument given by its
  // optics; Enter at the limit takes the one the aperture offers.
  void askOrientationAndLimit(int row, std::string& orientation, float& limit, double aperture) {
    print(row, kTextColumn, offerLine(aperture));
    askOrientation(row + 1, "Inverted,Reversed (" + orientation + ")", 37, 5, orientation);
    const float offer = offeredLimit(aperture);
    while (true) {
      float value = 0;
      if (ask(row + 2, "Magnitude Limit (" + numberText(offer) + " )", 37, 5, kNumericInput, &value).empty()) {
        limit = offer;
        break;
      }
      if (isDrawableMagLimit(value)) {
        limit = value;
        break;
      }
      refuseValue("Limits are " + shortNumber(kBrightestMagLimit) + " to " + shortNumber(kFaintestMagLimit));
    }
    clearRefusal();
  }

  // An optics page's title, its first value and the aperture, which must
  // be given; false when Enter with no optics given, or ".", at the first
  // value gives the optics up.
  bool askFirstValueAndAperture(const std::string& title, const std::string& label, OpticsValue kind, float& value,
                                OpticsValue apertureKind, float& aperture) {
    drawDialogWindow();
    print(10, kTextColumn, title);
    if (askOpticsValue(11, label, kind, value, true) == Answer::Cleared || value == 0) return false;
    do {
      askOpticsValue(12, "Aperture mm", apertureKind, aperture, false);
    } while (aperture == 0);
    return true;
  }

  // The finder: magnification, aperture, and the apparent field of its
  // eyepiece or its true field. Enter at the magnification with no optics
  // given keeps the finder as its field says; "." there gives them up.
  void enterFinderOptics() {
    FinderOptics finder = setup_.finderOptics;
    if (!askFirstValueAndAperture("FINDER OPTICS", "Magnification", OpticsValue::FinderMagnification,
                                  finder.magnification, OpticsValue::FinderAperture, finder.aperture)) {
      setup_.finderOptics = {};
      return;
    }
    while (true) {
      askOpticsValue(13, "Apparent field\xF8", OpticsValue::ApparentField, finder.apparentField, true);
      if (finder.apparentField > 0) finder.trueField = 0;
      else askOpticsValue(14, "or true field\xF8", OpticsValue::TrueField, finder.trueField, true);
      const auto refusal = refusalOf(finder);
      if (!refusal) break;
      refuseUntilAnswered(*refusal);
    }
    setup_.finderOptics = finder;
    applyOptics(setup_);
    print(15, kTextColumn, resultLine(finder.magnification, trueFieldDegrees(finder), finder.aperture));
    askOrientationAndLimit(16, setup_.finderOrientation, setup_.finderMagLimit, finder.aperture);
  }

  // One eyepiece at rows 13 to 16; false when the list ends here.
  bool enterEyepiece(MainOptics& main, size_t index) {
    for (int row = 13; row <= 16; ++row) print(row, kTextColumn, blanks(kRefusalWidth));
    const bool known = index < main.eyepieces.size();
    Eyepiece eyepiece = known ? main.eyepieces[index] : Eyepiece{};
    const std::string label = "Eyepiece " + withoutLeadingBlank(numberText(static_cast<int>(index + 1))) + " mm";
    const Answer focal = askOpticsValue(13, label, OpticsValue::EyepieceFocalLength, eyepiece.focalLength, true);
    if (focal == Answer::Cleared || eyepiece.focalLength == 0) {
      main.eyepieces.resize(index);  // this one and those after it go
      return false;
    }
    while (true) {
      askOpticsValue(14, "Apparent field\xF8", OpticsValue::ApparentField, eyepiece.apparentField, true);
      askOpticsValue(15, "Field stop mm", OpticsValue::FieldStop, eyepiece.fieldStop, true);
      MainOptics alone{main.focalLength, main.aperture, {eyepiece}, 0};
      const auto refusal = refusalOf(alone);
      if (!refusal) break;
      refuseUntilAnswered(*refusal);
    }
    if (known) main.eyepieces[index] = eyepiece;
    else main.eyepieces.push_back(eyepiece);
    print(16, kTextColumn, resultLine(magnification(main.focalLength, eyepiece.focalLength),
                                      trueFieldDegrees(main.focalLength, eyepiece), main.aperture));
    delaySeconds(screen_, 1);
    return true;
  }

  // The main telescope: focal length, aperture, up to six eyepieces (Enter
  // at a new one, or "." at any, ends the list) and the one in use.
  void enterMainOptics() {
    MainOptics main = setup_.mainOptics;
    if (!askFirstValueAndAperture("MAIN TELESCOPE OPTICS", "Focal length mm", OpticsValue::TelescopeFocalLength,
                                  main.focalLength, OpticsValue::TelescopeAperture, main.aperture)) {
      setup_.mainOptics = {};
      return;
    }
    while (true) {
      size_t index = 0;
      while (index < static_cast<size_t>(kMaxEyepieces) && enterEyepiece(main, index)) ++index;
      if (!main.eyepieces.empty()) break;
      refuseUntilAnswered("At least one eyepiece");
    }
    main.chosen = std::min(main.chosen, static_cast<int>(main.eyepieces.size()) - 1);

    drawDialogWindow();
    std::string list = "Eyepieces";
    for (const Eyepiece& eyepiece : main.eyepieces) list += numberText(eyepiece.focalLength);
    print(10, kTextColumn, list.substr(0, kRefusalWidth));
    float chosen = static_cast<float>(main.chosen + 1);
    while (true) {
      const std::string line = "Eyepiece in use (" + shortNumber(chosen) + ")";
      float value = 0;
      const std::string answer = trimmed(ask(11, line, 37, 2, kNumericInput, &value));
      if (answer.empty()) break;
      if (value >= 1 && value <= main.eyepieces.size() && value == std::floor(value) &&
          parseLeadingNumber(answer)->length == answer.size()) {
        chosen = value;
        break;
      }
      refuseValue("Eyepieces 1 to " + withoutLeadingBlank(numberText(static_cast<int>(main.eyepieces.size()))));
    }
    clearRefusal();
    main.chosen = static_cast<int>(chosen) - 1;
    setup_.mainOptics = main;
    applyOptics(setup_);
    print(12, kTextColumn, resultLine(magnification(main.focalLength, main.eyepiece().focalLength),
                                      trueFieldDegrees(main.focalLength, main.eyepiece()), main.aperture));
    askOrientationAndLimit(13, setup_.mainOrientation, setup_.mainMagLimit, main.aperture);
  }

  Step enterOptics() {
    while (true) {
      enterFinderOptics();
      enterMainOptics();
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
