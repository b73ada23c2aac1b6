#pragma once
// The one way the native side starts child processes. Every child gets its
// own process group (so that it and whatever it leaves behind can be killed
// together and a terminal's signals never reach it), only the three standard
// descriptors (every other one is close-on-exec and also closed in the child),
// SIGPIPE back at its default, an explicit environment and its arguments
// handed over directly, never through a shell.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace tarvels {

using EnvPair = std::pair<std::string, std::string>;

// The development build's environment for every child that runs the
// companion program, git, launchctl and the other tools: set at most once
// by start-up, empty (unset) in release builds.
class DevCliEnvironment {
 public:
  // Answers false, keeping the first value, when it was set already.
  bool set(std::vector<EnvPair> pairs);
  bool is_set() const;
  // The pairs in their order; none while unset.
  std::vector<EnvPair> pairs() const;
  // Tests only: back to unset.
  void reset_for_tests();

 private:
  mutable std::mutex mutex_;
  std::optional<std::vector<EnvPair>> pairs_;
};

extern DevCliEnvironment DEV_CLI_ENVIRONMENT;

namespace process {

// An owned file descriptor, closed when dropped.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
  UniqueFd& operator=(UniqueFd&& o) noexcept {
    if (this != &o) reset(o.release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

// A system error as users see it: "No such file or directory (os error 2)".
std::string os_error_text(int error_number);

// Writes all bytes, retrying interrupted and partial writes. A reader that
// went away answers EPIPE instead of raising SIGPIPE, whatever the process's
// signal disposition is.
Status write_all(int fd, std::string_view bytes);

// How a child ended, as the wait status of the system.
class ExitStatus {
 public:
  static ExitStatus from_wait_status(int status) { return ExitStatus(status); }
  static ExitStatus exited_with(int code);
  static ExitStatus killed_by(int signal, bool core_dumped = false);

  bool exited() const;
  // The exit code; nothing when a signal ended the child.
  std::optional<int> code() const;
  std::optional<int> signal() const;
  bool core_dumped() const;
  // Exited normally with code 0.
  bool success() const;
  // "exit status: 2", "signal: 9 (SIGKILL)", "signal: 11 (SIGSEGV) (core dumped)".
  std::string to_string() const;
  int raw() const { return status_; }

 private:
  explicit ExitStatus(int status) : status_(status) {}
  int status_;
};

enum class StdioKind { Inherit, Null, Piped, Fd };

// Where one standard stream of the child goes.
class Stdio {
 public:
  static Stdio inherit() { return Stdio(StdioKind::Inherit); }
  static Stdio null() { return Stdio(StdioKind::Null); }
  static Stdio piped() { return Stdio(StdioKind::Piped); }
  // The child gets this descriptor (a log file opened for appending, ...).
  static Stdio from_fd(UniqueFd fd);

  StdioKind kind() const { return kind_; }
  int fd() const { return fd_ ? fd_->get() : -1; }

 private:
  explicit Stdio(StdioKind kind) : kind_(kind) {}
  StdioKind kind_;
  std::shared_ptr<UniqueFd> fd_;
};

// A started child. Its process id stays valid (and its process group id
// cannot be handed to another process) until it is reaped by `wait` or by
// `try_wait` seeing it exit; `peek_exit` looks without reaping. A child that
// is dropped unreaped stays a zombie until the application ends.
class Child {
 public:
  Child(Child&&) noexcept = default;
  Child& operator=(Child&&) noexcept = default;
  ~Child() = default;

  pid_t id() const { return pid_; }
  bool reaped() const { return reaped_; }

  // The parent's ends of piped streams (invalid when not piped or taken).
  UniqueFd stdin_pipe;
  UniqueFd stdout_pipe;
  UniqueFd stderr_pipe;

  // Reaps the child when it has exited; nothing while it runs.
  Result<std::optional<ExitStatus>> try_wait();
  // Whether it has exited, leaving it unreaped, so that its group can still
  // be signalled safely.
  Result<std::optional<ExitStatus>> peek_exit();
  // Blocks until it exits and reaps it.
  Result<ExitStatus> wait();
  // SIGKILL to the child alone; refused once reaped.
  Status kill();
  // SIGKILL to every process of the child's group; does nothing once the
  // child is reaped (its id might belong to another process by then).
  void kill_group();

 private:
  friend class Command;
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::optional<ExitStatus> status_;
};

// Everything a finished child printed.
struct Output {
  ExitStatus status = ExitStatus::exited_with(0);
  std::string stdout_bytes;
  std::string stderr_bytes;
};

// A child process description. Unless told otherwise the child's standard
// input is empty (in a process group of its own it could never read a
// terminal anyway: it would be stopped) and `spawn` lets it inherit the two
// output streams, which `output` collects instead.
class Command {
 public:
  explicit Command(std::string program);

  Command& arg(std::string a);
  Command& args(const std::vector<std::string>& list);
  // Adds to the inherited environment; a later pair of the same name wins.
  Command& env(std::string name, std::string value);
  Command& envs(const std::vector<EnvPair>& pairs);
  // Leaves an inherited variable out of the child's environment (a pair
  // given with `env` still sets it).
  Command& env_remove(std::string name);
  Command& current_dir(std::filesystem::path dir);
  Command& set_stdin(Stdio s);
  Command& set_stdout(Stdio s);
  Command& set_stderr(Stdio s);

  const std::string& program() const { return program_; }
  const std::vector<std::string>& arguments() const { return args_; }
  const std::vector<EnvPair>& env_pairs() const { return env_; }
  const std::optional<std::filesystem::path>& dir() const { return dir_; }

  // Starts the child. The error is the system's text of why it could not
  // start ("No such file or directory (os error 2)"): a missing program, a
  // program that may not be run, a missing working folder.
  Result<Child> spawn();
  // Runs to the end: reads both output streams until they close, then reaps.
  // With a limit, a child still running (or a stream still open) when it
  // passes has its group killed and reaped, and the answer is an error.
  // With a cap, a stream that brings more bytes than that does the same.
  Result<Output> output(std::optional<std::chrono::milliseconds> limit = std::nullopt,
                        std::optional<std::size_t> cap = std::nullopt);

 private:
  std::string program_;
  std::vector<std::string> args_;
  std::vector<EnvPair> env_;
  std::vector<std::string> removed_env_;
  std::optional<std::filesystem::path> dir_;
  std::optional<Stdio> stdin_, stdout_, stderr_;
};

// Adds the development build's pairs, when they are set.
Command& add_dev_cli_environment(Command& command);

// A program's output made fit for a log line: invalid UTF-8 replaced, line
// breaks and tabs shown as spaces, other control characters (terminal
// escapes among them) dropped, and cut after `max_chars` characters with
// "…", since a program may print much, or things that are nobody's business.
std::string output_for_log(std::string_view bytes, std::size_t max_chars = 200);

}  // namespace process
}  // namespace tarvels
