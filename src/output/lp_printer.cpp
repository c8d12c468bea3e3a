#include "output/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/errors.h"
#include "output/file_printer.h"
#include "output/printer_target.h"

extern char** environ;

namespace noctavel {

namespace {
constexpr int kLpSecondsMillis = 5000;
constexpr int kLpstatMillis = 2000;

// A queue name lp takes as one: what --printer lp:NAME accepts.
std::optional<std::string> usableQueue(std::string_view name) {
  if (name.empty() || printerTargetProblem("lp:" + std::string(name))) return std::nullopt;
  return std::string(name);
}

// What `lpstat -d` prints, in the C locale, within its time; empty when it
// cannot be run or does not finish.
std::string lpstatReport() {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (!text.starts_with("LC_ALL=") && !text.starts_with("LANG=") && !text.starts_with("LANGUAGE=")) {
      environment.emplace_back(text);
    }
  }
  environment.emplace_back("LC_ALL=C");
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = "lpstat", option = "-d";
  char* argv[] = {program.data(), option.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int error = posix_spawnp(&child, "lpstat", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::string report;
  if (error == 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLpstatMillis);
    char piece[512];
    while (report.size() < 4096) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        report.clear();
        break;
      }
      pollfd ready{pipeFds[0], POLLIN, 0};
      const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) {
        report.clear();
        break;
      }
      const ssize_t n = ::read(pipeFds[0], piece, sizeof piece);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      report.append(piece, static_cast<std::size_t>(n));
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(pipeFds[0]);
  return report;
}

}  // namespace

std::optional<std::string> lpstatDefaultQueue(std::string_view report) {
  constexpr std::string_view kLead = "system default destination:";
  const std::size_t at = report.find(kLead);
  if (at == std::string_view::npos || (at > 0 && report[at - 1] != '\n')) return std::nullopt;
  std::string_view rest = report.substr(at + kLead.size());
  rest = rest.substr(0, rest.find('\n'));
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
  return usableQueue(rest);
}

std::optional<std::string> systemDefaultQueue() {
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return usableQueue(value);
  }
  return lpstatDefaultQueue(lpstatReport());
}

PrintDestination LpPrinter::destination() {
  return {PrintDestination::Kind::Printer, queue_.empty() ? std::string("the default") : queue_};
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
