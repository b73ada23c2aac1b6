#pragma once
// The single-instance guard. The first process of an application identifier
// holds an flock'd lock file and listens on a Unix-domain socket beside it,
// in a private folder under XDG_RUNTIME_DIR; a later launch hands its
// arguments and working folder to that process and ends.
//
// The lock decides who is the instance, the socket only carries messages: a
// socket file left by a killed instance is reclaimed by whoever takes the
// lock next, and two launches racing for it cannot both win.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::shell {

struct InstanceMessage {
  std::vector<std::string> args;
  std::string cwd;
};

// Runs on the listener thread for each accepted message; the sender gets its
// acknowledgement when this returns.
using InstanceHandler = std::function<void(InstanceMessage)>;

// The listening half, owned by the running instance. Stopping it (or
// destroying it) ends the listener thread and removes the socket file.
class InstanceListener {
 public:
  ~InstanceListener();
  void stop();
  const std::filesystem::path& socket_path() const { return socket_; }

  // Listens on `socket` (a stale file there is removed first). Connections of
  // other users are refused. The caller must hold the instance lock, or be a
  // test that owns the folder.
  static Result<std::unique_ptr<InstanceListener>> listen(std::filesystem::path socket, InstanceHandler handler);

 private:
  InstanceListener() = default;
  void loop();
  void serve(int fd);

  std::filesystem::path socket_;
  InstanceHandler handler_;
  int listen_fd_ = -1;
  int wake_fd_ = -1;
  std::thread thread_;
};

// Sends `message` to the instance listening on `socket` and waits until
// `deadline` for its acknowledgement. Refuses (without sending) a socket
// whose peer is another user.
Status send_to_instance(const std::filesystem::path& socket, const InstanceMessage& message,
                        std::chrono::steady_clock::time_point deadline);

// The lock file's descriptor, held open (and so locked) for the life of the
// instance. Close-on-exec, so that a child outliving the application does
// not keep the next launch from becoming the instance.
class InstanceLock {
 public:
  explicit InstanceLock(int fd) : fd_(fd) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int fd_;
};

struct InstanceClaim {
  // Set when this process is the instance.
  std::unique_ptr<InstanceLock> lock;
  std::unique_ptr<InstanceListener> listener;
  bool forwarded = false;  // the message reached the running instance
};

struct ClaimError {
  std::string message;
  // Another process holds the lock but could not be reached in time; when
  // false, the guard itself could not be set up.
  bool instance_running = false;
};

// Becomes the instance for `dir`, or forwards `message` to the one running.
// Retries until `bound` runs out while the lock holder is starting or ending.
// The default outlasts the running instance's own wait for its callback, so
// a slow activation still gets its acknowledgement through.
Result<InstanceClaim, ClaimError> claim_instance(const std::filesystem::path& dir, const InstanceMessage& message,
                                                 InstanceHandler handler,
                                                 std::chrono::milliseconds bound = std::chrono::seconds(12));

// The folder of the guard for an application identifier:
// $XDG_RUNTIME_DIR/<identifier>, or a folder of this user under /tmp when
// the variable is unset.
std::filesystem::path instance_dir(const std::string& identifier);

// Creates `dir` as a private folder of this user (0700), refusing a symbolic
// link or a folder that another user owns.
Status ensure_owned_private_dir(const std::filesystem::path& dir);

// This process's arguments, program path first (from /proc/self/cmdline).
std::vector<std::string> process_arguments();

// The arguments that are links of one of the deep-link schemes ("tarvels:…"),
// which is how the desktop hands such links to an application on Linux.
std::vector<std::string> deep_link_arguments(const std::vector<std::string>& args,
                                             const std::vector<std::string>& schemes);

// The facility. A second launch forwards its arguments and ends the process
// with status 0 during set-up, before any later facility starts. In the
// running instance the callback runs on a worker of the task runtime; links
// among the forwarded arguments then reach the facilities as an opened-URLs
// run event, as the desktop would hand them over.
class SingleInstancePlugin final : public Plugin {
 public:
  using Callback = std::function<void(App&, std::vector<std::string> args, std::string cwd)>;
  explicit SingleInstancePlugin(Callback callback);
  ~SingleInstancePlugin() override;
  std::string_view name() const override { return "single-instance"; }
  void setup(App& app) override;
  void on_run_event(App& app, const RunEvent& event) override;

 private:
  void handle(App& app, InstanceMessage message);
  struct Sync;
  Callback callback_;
  std::shared_ptr<Sync> sync_;
  InstanceClaim claim_;
};

}  // namespace tarvels::shell
