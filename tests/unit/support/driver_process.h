#pragma once
// The headless driver as a real process of its own, spoken to over pipes,
// for what needs two instances of the application at once.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/json.h"

extern char** environ;

namespace tarvels::testing {

inline pid_t spawn_driver(const std::vector<std::string>& args, int in_fd, int out_fd) {
  std::vector<std::string> owned{TARVELS_HEADLESS_BIN};
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (in_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, in_fd, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (out_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(rc, 0) << "could not start " << argv[0];
  return rc == 0 ? pid : -1;
}

// The exit status, or 128 + the signal that ended the process.
inline int wait_status(pid_t pid, int options = 0) {
  int status = 0;
  pid_t r;
  while ((r = ::waitpid(pid, &status, options)) < 0 && errno == EINTR) {
  }
  if (r == 0) return -1;  // still running (WNOHANG)
  if (r < 0) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A launch with nothing on its standard input, run to its end.
inline int launch_to_end(const std::vector<std::string>& args) {
  pid_t pid = spawn_driver(args, -1, -1);
  return pid < 0 ? -3 : wait_status(pid);
}

class DriverProcess {
 public:
  explicit DriverProcess(const std::vector<std::string>& args = {}) {
    // A driver that ended must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    pid_ = spawn_driver(args, in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    in_ = ::fdopen(in[1], "w");
    out_ = ::fdopen(out[0], "r");
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;
  ~DriverProcess() {
    if (pid_ > 0) finish();
    if (out_) std::fclose(out_);
  }

  pid_t pid() const { return pid_; }

  // Sends one request and answers the next answer line; null when the
  // driver ended first.
  Json request(const std::string& line) {
    if (!in_ || std::fprintf(in_, "%s\n", line.c_str()) < 0 || std::fflush(in_) != 0) return Json(nullptr);
    char* buf = nullptr;
    std::size_t cap = 0;
    Json answer(nullptr);
    while (::getline(&buf, &cap, out_) >= 0) {
      if (buf[0] != '{') continue;
      auto parsed = json::parse(buf);
      if (parsed) answer = *parsed;
      break;
    }
    std::free(buf);
    return answer;
  }

  // Sends one request without waiting for its answer.
  bool send(const std::string& line) {
    return in_ && std::fprintf(in_, "%s\n", line.c_str()) >= 0 && std::fflush(in_) == 0;
  }

  // Ends its input and answers its exit status.
  int finish() {
    if (in_) {
      std::fclose(in_);
      in_ = nullptr;
    }
    int status = wait_status(pid_);
    pid_ = -1;
    return status;
  }

  // The process was waited for elsewhere.
  void reaped() {
    pid_ = -1;
    if (in_) {
      std::fclose(in_);
      in_ = nullptr;
    }
  }

  void kill_hard() {
    ::kill(pid_, SIGKILL);
    wait_status(pid_);
    pid_ = -1;
    if (in_) {
      std::fclose(in_);
      in_ = nullptr;
    }
  }

 private:
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

}  // namespace tarvels::testing
