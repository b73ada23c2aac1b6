#include "platform/opener.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tarvels::platform {
namespace {

// The exit codes that xdg-open documents.
std::string exit_reason(int status) {
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case 1: return "error in command line syntax";
      case 2: return "the file or address does not exist";
      case 3: return "no program is available to open it";
      case 4: return "the program that opens it failed";
      default: return "exited with status " + std::to_string(WEXITSTATUS(status));
    }
  }
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "ended abnormally";
}

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

Result<pid_t> spawn_handler(const std::string& program, const std::string& target) {
  SpawnSetup s;
  // Nothing of ours reaches the handler: no terminal streams (the headless
  // driver's standard output is its protocol), no other descriptor.
  posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&s.actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&s.actions, 1, 2);
  posix_spawn_file_actions_addclosefrom_np(&s.actions, 3);
  // Its own process group, so a signal aimed at ours does not take down the
  // browser it starts; SIGPIPE back to its default, which we ignore.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&s.attr, 0);
  posix_spawnattr_setsigmask(&s.attr, &none);
  posix_spawnattr_setsigdefault(&s.attr, &defaults);

  std::string arg0 = program, arg1 = target;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  int rc = program.find('/') != std::string::npos
               ? posix_spawn(&pid, program.c_str(), &s.actions, &s.attr, argv, environ)
               : posix_spawnp(&pid, program.c_str(), &s.actions, &s.attr, argv, environ);
  if (rc != 0) return err("could not run " + program + ": " + std::strerror(rc));
  return pid;
}

int reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 0;  // reaped elsewhere: nothing to report
  }
  return status;
}

}  // namespace

LinuxOpener::LinuxOpener(std::string program, std::chrono::milliseconds wait)
    : program_(std::move(program)), wait_(wait) {}

Status LinuxOpener::open(std::string_view target) {
  if (target.empty()) return err("nothing to open");
  if (target.find('\0') != std::string_view::npos) return err("cannot open a target that holds a NUL byte");
  // xdg-open takes no "--"; a leading "-" would be read as an option.
  if (target.front() == '-') return err("cannot open a target that begins with \"-\"");
  auto pid = spawn_handler(program_, std::string(target));
  if (!pid) return err(std::move(pid).error());

  // Most handlers hand over to a running desktop program and exit at once;
  // some stay until the opened program ends, so the wait is bounded and the
  // exit is reaped by a thread of its own either way.
  auto exited = std::make_shared<std::promise<int>>();
  auto status = exited->get_future();
  try {
    std::thread([p = *pid, exited] { exited->set_value(reap(p)); }).detach();
  } catch (const std::system_error&) {
    exited->set_value(reap(*pid));
  }
  if (status.wait_for(wait_) != std::future_status::ready) return {};
  int st = status.get();
  if (WIFEXITED(st) && WEXITSTATUS(st) == 0) return {};
  return err(program_ + " could not open it: " + exit_reason(st));
}

Status LinuxOpener::reveal(const std::filesystem::path& item) {
  if (!item.is_absolute()) return err("cannot reveal `" + item.string() + "`: the path is not absolute");
  auto p = item.lexically_normal();
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return open(p.parent_path().string());
}

Status FakeOpener::open(std::string_view target) {
  std::lock_guard l(mutex_);
  if (!error_.empty()) return err(error_);
  opened_.emplace_back(target);
  changed_.notify_all();
  return {};
}

Status FakeOpener::reveal(const std::filesystem::path& item) {
  std::lock_guard l(mutex_);
  if (!error_.empty()) return err(error_);
  revealed_.push_back(item);
  return {};
}

void FakeOpener::fail_with(std::string error) {
  std::lock_guard l(mutex_);
  error_ = std::move(error);
}

std::vector<std::string> FakeOpener::opened() const {
  std::lock_guard l(mutex_);
  return opened_;
}

std::vector<std::string> FakeOpener::wait_for_opened(std::size_t count) const {
  std::unique_lock l(mutex_);
  changed_.wait_for(l, std::chrono::minutes(5), [&] { return opened_.size() >= count; });
  return opened_;
}

std::vector<std::filesystem::path> FakeOpener::revealed() const {
  std::lock_guard l(mutex_);
  return revealed_;
}

}  // namespace tarvels::platform
