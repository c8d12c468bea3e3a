/*
 * Feeds a print job to a child lp process through a pipe. The first write starts the child, later
 * ones reuse its pipe, and finish closes the pipe, which tells lp the data is complete, then polls
 * for its exit status. A negative child_ means there is no process to wait for, a negative input_
 * that no pipe is open.
 */
#include "output/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "common/errors.h"
#include "output/file_printer.h"

extern char** environ;

namespace noctavel {

namespace {
constexpr int kLpSecondsMillis = 5000;
}

LpPrinter::LpPrinter(std::string queue) : queue_(std::move(queue)) { ignoreBrokenPipes(); }

LpPrinter::~LpPrinter() { drop(); }

void LpPrinter::start() {
  int pipeFds[2];
  // Close-on-exec keeps the write end out of lp, which would otherwise hold its own input open and
  // not see it end.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    throw RuntimeError(ErrorCode::kDeviceUnavailable, std::string("no pipe to lp: ") + std::strerror(errno));
  }
  std::vector<std::string> args = {"lp", "-t", "Noctavel finder chart"};
  if (!queue_.empty()) args.insert(args.end(), {"-d", queue_});
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int error = posix_spawnp(&child, "lp", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (error != 0) {
    ::close(pipeFds[1]);
    throw RuntimeError(ErrorCode::kDeviceUnavailable, std::string("lp cannot be started: ") + std::strerror(error));
  }
  child_ = child;
  // Only this end becomes non-blocking, so a full pipe cannot hang the program; lp still reads
  // normally.
  input_ = pipeFds[1];
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
}

void LpPrinter::write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) {
  if (child_ < 0) start();
  writeToPrinter(input_, bytes, patience, "lp");
}

void LpPrinter::closeInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

void LpPrinter::finish(PrinterPatience& patience) {
  if (child_ < 0) return;
  closeInput();
  // lp runs in real time whatever clock the screen keeps: it has the
  // printer's few seconds of that too.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLpSecondsMillis);
  int status = 0;
  while (true) {
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == child_) break;
    if (done < 0 && errno != EINTR) {
      // Cleared so that a later drop() does not signal a process that is no longer ours.
      child_ = -1;
      throw RuntimeError(ErrorCode::kDeviceFault, "lp was lost");
    }
    ::usleep(kReaderWaitMillis * 1000);
    // Gives up only when both clocks have run out. pause() may also throw on Esc, with child_
    // still set for drop() to end.
    if (!patience.pause() && std::chrono::steady_clock::now() > deadline) {
      drop();
      throw RuntimeError(ErrorCode::kDeviceTimeout, "lp did not take the page");
    }
  }
  child_ = -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    throw RuntimeError(ErrorCode::kDeviceUnavailable, "lp cannot be started");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw RuntimeError(ErrorCode::kDeviceFault, "lp did not accept the page");
  }
}

void LpPrinter::drop() {
  // Killed before its input closes: lp would take the closing as the end of a complete page and
  // might queue it.
  if (child_ >= 0) {
    ::kill(child_, SIGKILL);
    closeInput();
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }
  closeInput();
}

}  // namespace noctavel
