#include "screen/headless_backend.h"

#include <cmath>
#include <fstream>
#include <ostream>

#include "common/blanks.h"
#include "common/errors.h"
#include "screen/cp437.h"
#include "screen/png_writer.h"
#include "screen/screen.h"

namespace noctavel {

namespace {
// Merges the call operators of several lambdas into one overload set, so std::visit picks the
// lambda by the command's type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptCommand> commands, bool mousePresent, std::ostream& report,
                                 double startSeconds)
    : commands_(std::move(commands)), mousePresent_(mousePresent), report_(report), startSeconds_(startSeconds) {}

void HeadlessBackend::tick() {
  ++clockMillis_;
  // Time is counted from the later of reaching the command and the end of the wait before it, so a
  // script's own wait is no stall. A command reached at 1000 ms and held until 5000 ms stalls only
  // once the clock passes 605000.
  if (cursor_ < commands_.size() && clockMillis_ - std::max(cursorSince_, notBefore_) > kStallMillis) {
    fail(commands_[cursor_], "the program did not take this input within " + std::to_string(kStallMillis / 1000) +
                                 " s of virtual time");
    reportUnreached();
    throw ProgramExit{3};
  }
}

void HeadlessBackend::advance() {
  ++cursor_;
  cursorSince_ = clockMillis_;
}

bool HeadlessBackend::isCheck(const ScriptCommand& command) const {
  return std::holds_alternative<script::Shot>(command.action) ||
         std::holds_alternative<script::TextDump>(command.action) ||
         std::holds_alternative<script::ExpectText>(command.action) ||
         std::holds_alternative<script::ExpectPixel>(command.action);
}

void HeadlessBackend::runChecksAndWaits() {
  while (cursor_ < commands_.size() && !held()) {
    const ScriptCommand& command = commands_[cursor_];
    if (const auto* wait = std::get_if<script::Wait>(&command.action)) {
      // The wait is consumed at once and only sets the time before which nothing further is
      // delivered; held() then stops this loop.
      notBefore_ = clockMillis_ + std::llround(wait->seconds * 1000.0);
      // Checks stay back while a click awaits its release, so that they see the screen after the
      // program has handled the click.
      advance();
    } else if (isCheck(command) && !releasePending_) {
      runCheck(command);
      advance();
    } else {
      return;
    }
  }
}

std::optional<KeyEvent> HeadlessBackend::takeKey(PollKind kind,
                                                 const std::function<bool(const KeyEvent&)>& goesToTrap) {
  if (kind == PollKind::Key) {
    tick();  // poll points inside drawing are not input polls: they take no time
    if (releasePending_) {
      // The key poll straight after a click belongs to the pass that is
      // handling it; a later one means the program waits for a key, so the
      // click counts as taken.
      if (keyPollsSinceClick_++ == 0) return std::nullopt;
      // Reached at the second key poll after a click: the first returned no key, and this one
      // releases the buttons and goes on to the checks and the next key.
      releasePending_ = false;
      pointer_.buttons = 0;
    }
    // Checks due before the next input run first: the program waits here.
    runChecksAndWaits();
    if (cursor_ < commands_.size() && !held()) {
      if (const auto* key = std::get_if<script::Key>(&commands_[cursor_].action)) {
        KeyEvent event = key->event;
        advance();
        return event;
      }
    }
    // The last key is returned before this line, so the program can act on it; the run ends at a
    // later input poll.
    if (cursor_ >= commands_.size() && !releasePending_) finish();
    return std::nullopt;
  }
  // A poll point inside drawing: only a key for an enabled trap is taken.
  if (cursor_ < commands_.size() && !held()) {
    // Neither the clock nor the checks move here, so a half-drawn picture is not checked. A key
    // that no trap wants stays at the cursor for the next key poll.
    if (const auto* key = std::get_if<script::Key>(&commands_[cursor_].action); key && goesToTrap(key->event)) {
      KeyEvent event = key->event;
      advance();
      return event;
    }
  }
  return std::nullopt;
}

PointerState HeadlessBackend::pollPointer() {
  tick();
  if (releasePending_) {
    // The release gets a poll of its own, so the program sees buttons down at one poll and up at
    // the next, at the same place.
    pointer_.buttons = 0;
    releasePending_ = false;
    return pointer_;
  }
  runChecksAndWaits();
  if (cursor_ < commands_.size() && !held()) {
    const ScriptCommand& command = commands_[cursor_];
    if (const auto* move = std::get_if<script::Move>(&command.action)) {
      pointer_.x = move->x;
      pointer_.y = move->y;
      advance();
      // One move per poll lets the program see each position in turn.
      return pointer_;
    }
    if (const auto* click = std::get_if<script::Click>(&command.action)) {
      pointer_ = {click->buttons, click->x, click->y};
      releasePending_ = true;
      keyPollsSinceClick_ = 0;
      advance();
      return pointer_;
    }
  }
  if (cursor_ >= commands_.size()) finish();
  return pointer_;
}

void HeadlessBackend::warpPointer(int x, int y) {
  pointer_.x = x;
  pointer_.y = y;
}

double HeadlessBackend::secondsSinceMidnight() {
  // Reading the time costs a millisecond, so a loop that only watches the clock still makes
  // progress.
  tick();
  // The remainder wraps at midnight: from a start at 43200 s, 43200000 ms later reads 0.
  return std::fmod(startSeconds_ + static_cast<double>(clockMillis_) / 1000.0, 86400.0);
}

bool HeadlessBackend::sleep(double seconds) {
  const std::int64_t target = clockMillis_ + std::llround(seconds * 1000.0);
  // A timed pause is a waiting point: checks due during it see the screen as
  // it stands in the pause.
  while (true) {
    runChecksAndWaits();
    if (clockMillis_ >= target) break;
    std::int64_t next = target;
    if (cursor_ < commands_.size() && held() && notBefore_ < target) next = notBefore_;
    clockMillis_ = next;
  }
  return true;
}

void HeadlessBackend::runCheck(const ScriptCommand& command) {
  const Screen& screen = *screen_;
  std::visit(Overloaded{
                 [&](const script::Shot& shot) { writePng(shot.file, screen.framebuffer(), screen.palette()); },
                 [&](const script::TextDump& dump) {
                   std::ofstream out(dump.file, std::ios::binary);
                   for (int row = 1; row <= screen.textRows(); ++row) {
                     out << rightTrimmed(cp437ToUtf8(screen.textGrid().rowText(row))) << '\n';
                   }
                   // Testing the stream after the writes also catches a file that could not be
                   // opened.
                   if (!out) fail(command, "cannot write " + dump.file.string());
                 },
                 [&](const script::ExpectText& expect) {
                   std::string found;
                   for (size_t i = 0; i < expect.text.size(); ++i) {
                     // The comparison is on CP437 bytes as the grid holds them; UTF-8 is made only
                     // for the message.
                     found += static_cast<char>(screen.textGrid().cell(expect.row, expect.column + static_cast<int>(i)).ch);
                   }
                   if (found != expect.text) {
                     fail(command, "expected \"" + cp437ToUtf8(expect.text) + "\" at row " + std::to_string(expect.row) +
                                       ", column " + std::to_string(expect.column) + ", found \"" + cp437ToUtf8(found) +
                                       "\"");
                   }
                 },
                 [&](const script::ExpectPixel& expect) {
                   const int found = screen.pixel(expect.x, expect.y);
                   if (found != expect.colour) {
                     fail(command, "expected colour " + std::to_string(expect.colour) + " at pixel (" +
                                       std::to_string(expect.x) + ", " + std::to_string(expect.y) + "), found " +
                                       std::to_string(found));
                   }
                 },
                 [](const auto&) {},
             },
             command.action);
}

void HeadlessBackend::fail(const ScriptCommand& command, const std::string& message) {
  ++failures_;
  report_ << "script line " << command.line << ": " << message << '\n';
}

void HeadlessBackend::reportUnreached() {
  for (size_t i = cursor_; i < commands_.size(); ++i) {
    // Waits are passed over, as they neither test nor deliver anything.
    if (std::holds_alternative<script::Wait>(commands_[i].action)) continue;
    fail(commands_[i], "not reached: the program ended first");
  }
  // Moving the cursor to the end makes a second call report nothing more.
  cursor_ = commands_.size();
}

// Any failure so far gives exit code 3, otherwise 0.
void HeadlessBackend::finish() { throw ProgramExit{failures_ > 0 ? 3 : 0}; }

}  // namespace noctavel
