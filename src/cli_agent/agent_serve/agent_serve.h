#pragma once
// The delegation service: the `agent serve` mode of the shipped program,
// run as a child of the desktop for the signed-in user unless the login
// item's runner already serves. The thread "agent-serve" decides who
// serves, hands the child the session and the pane-run announcements as
// JSON lines on its standard input, restarts it with a back-off, and drops
// the announcements into the runner's mailbox whenever it runs no child.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli_agent/agent_serve/serve_supervision.h"
#include "common/clock.h"
#include "common/process.h"
#include "common/result.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"

namespace tarvels::shell {
class App;
class Plugin;
}
namespace tarvels::commands {
class CommandHandlers;
}
namespace tarvels::auth_vault {
class AuthVault;
}

namespace tarvels::agent_serve {

using pane_mailbox::Announcement;

inline constexpr const char* kNotAnInstruction = "Not an agent pane run instruction.";
inline constexpr const char* kNotToldYet = "The runner could not be told about this run yet.";
inline constexpr std::size_t kMaxQueued = 50;

// ---- the session the service serves ----

// Replaces the workspace and API URL (as given: not trimmed, not checked).
void configure_session(std::string workspace, std::string api_url);
std::optional<std::pair<std::string, std::string>> configured_session();

struct SessionCredentials {
  std::string workspace, api_url, access_token;
  std::uint64_t revision = 0;
};

// The configured pair with the vault's present credentials; nothing without
// either (the refresh token is never carried).
std::optional<SessionCredentials> session_credentials(auth_vault::AuthVault* vault);

// ---- pane-run announcements ----

// With the queue's lock held: a higher number already queued for the run
// wins; otherwise the run moves to the end with this number; at most 50.
void queue_announcement(std::deque<Announcement>& queue, const std::string& run_id, std::uint32_t seq);
// "aprun_" and 1 to 64 of [A-Za-z0-9_-], a number other than 0.
bool is_pane_run_instruction(const std::string& run_id, std::uint32_t seq);
Status queue_pane_announcement(const std::string& run_id, std::uint32_t seq);
// A copy of the queue, oldest first.
std::vector<Announcement> queued_announcements();
void clear_announcements();

// The announcement folders of the device record, none when it cannot be read.
using MailboxDirs = std::function<std::vector<std::filesystem::path>()>;
MailboxDirs mailbox_dirs_of(std::optional<std::filesystem::path> program);
std::vector<std::filesystem::path> mailbox_dirs(const shell::App& app);

// Writes one announcement into the mailbox now; the queue is not touched.
Status persist_announcement(const MailboxDirs& dirs, const std::string& run_id, std::uint32_t seq);
// Drains the queue into the mailbox; what could not be written goes back.
void flush_to_mailbox(const MailboxDirs& dirs);

// ---- the child ----

class ServeChild {
 public:
  virtual ~ServeChild() = default;
  virtual Status write(std::string_view bytes) = 0;
  // Reaps the child when it has exited; nothing while it runs.
  virtual Result<std::optional<process::ExitStatus>> try_wait() = 0;
  // Closes our end of its standard input: its signal to end.
  virtual void close_input() = 0;
  virtual Result<process::ExitStatus> wait() = 0;
  virtual void kill() = 0;
};

class ServeLauncher {
 public:
  virtual ~ServeLauncher() = default;
  virtual Result<std::unique_ptr<ServeChild>> start() = 0;
};

// `program agent serve --desktop-session --parent-pid <pid>` in "/", the
// development pairs added, standard input piped, standard output discarded,
// standard error appended to `log` (private; discarded without one or when
// it cannot be opened).
std::shared_ptr<ServeLauncher> child_launcher(std::filesystem::path program, std::string parent_pid,
                                              std::optional<std::filesystem::path> log);

// One compact line {"accessToken","apiUrl","workspace"}.
Status send_credentials(ServeChild& child, const std::string& workspace, const std::string& api_url,
                        const std::string& access_token);
// Drains the queue into {"announceRunId","instructionSeq"} lines; the failed
// one and those after it go back to the queue.
Status send_announcements(ServeChild& child);

// ---- the supervisor ----

struct SupervisorDeps {
  std::shared_ptr<Clock> clock;
  std::shared_ptr<ServeProbe> probe;
  std::shared_ptr<ServeLauncher> launcher;
  std::function<std::optional<SessionCredentials>()> session;
  MailboxDirs mailbox_dirs;
  // Once, before the first probe.
  std::function<void()> reconcile;
  // How long a child may take to end after its input closed before it is
  // killed, so that a child that ignores the end of its input cannot hold
  // delegation for the life of the process.
  std::chrono::milliseconds stop_grace = std::chrono::seconds(10);
};

class Supervisor {
 public:
  explicit Supervisor(SupervisorDeps deps);
  // The loop; returns only once stop() was called (and a running child ended).
  void run();
  // Any thread: the loop ends at its next step.
  void stop();
  bool stopping() const { return stop_.load(); }

 private:
  bool pause(std::chrono::seconds d);
  bool wait_flushing(std::chrono::seconds d);
  void serve(const SessionCredentials& session, std::chrono::steady_clock::time_point started);
  void end_child(ServeChild& child);
  bool back_off(std::chrono::steady_clock::time_point started);

  SupervisorDeps deps_;
  std::atomic<bool> stop_{false};
  std::chrono::seconds wait_{30};
};

// Start-up: unless TARVELS_DELEGATION is "off" (trimmed, any case) or there
// is no shipped program, starts the thread "agent-serve" for the life of the
// process.
void start_agent_serve(shell::App& app);
// Ends the supervisor that start_agent_serve started, with its child; answers
// false when none runs.
bool stop_agent_serve();
// Quitting stops the supervisor and its child as the supervisor stops a
// child (input closed, a bounded wait, then its process group ended), and
// reaps it, so that no child outlives the application, not even as a zombie.
std::unique_ptr<shell::Plugin> lifecycle_plugin();

// `announce_agent_pane_run`.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::agent_serve
