#pragma once
// The headless backend: input from a script, a virtual clock, and the
// script's checks run against the screen (see README.md, "Script format").

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "screen/backend.h"
#include "screen/script.h"

namespace noctavel {

class HeadlessBackend : public ScreenBackend {
public:
  // The virtual clock starts at noon.
  static constexpr double kStartSecondsSinceMidnight = 12 * 3600.0;
  // An input command the program does not take within this much virtual
  // time is reported as a stalled script.
  static constexpr std::int64_t kStallMillis = 600'000;

  HeadlessBackend(std::vector<ScriptCommand> commands, bool mousePresent, std::ostream& report,
                  double startSeconds = kStartSecondsSinceMidnight);

  void attach(const Screen& screen) override { screen_ = &screen; }
  std::optional<KeyEvent> takeKey(PollKind kind, const std::function<bool(const KeyEvent&)>& goesToTrap) override;
  PointerState pollPointer() override;
  bool hasPointingDevice() const override { return mousePresent_; }
  void setPointerVisible(bool) override {}
  void warpPointer(int x, int y) override;
  double secondsSinceMidnight() override;
  bool sleep(double seconds) override;
  void idle() override {}
  bool closeRequested() override { return false; }

  // Reports every command the run never reached; call once the program ended.
  void reportUnreached();
  int failures() const { return failures_; }
  bool scriptUsedUp() const { return cursor_ >= commands_.size(); }
  std::int64_t virtualMillis() const { return clockMillis_; }

private:
  void tick();
  bool held() const { return clockMillis_ < notBefore_; }
  void advance();
  // Runs waits and checks at the cursor for as long as they come; stops at an
  // input command or when a wait holds the script.
  void runChecksAndWaits();
  bool isCheck(const ScriptCommand& command) const;
  void runCheck(const ScriptCommand& command);
  void fail(const ScriptCommand& command, const std::string& message);
  [[noreturn]] void finish();

  std::vector<ScriptCommand> commands_;
  size_t cursor_ = 0;
  bool mousePresent_;
  std::ostream& report_;
  double startSeconds_;
  const Screen* screen_ = nullptr;

  std::int64_t clockMillis_ = 0;
  std::int64_t notBefore_ = 0;
  std::int64_t cursorSince_ = 0;
  PointerState pointer_;
  bool releasePending_ = false;
  int keyPollsSinceClick_ = 0;
  int failures_ = 0;
};

}  // namespace noctavel
