/*
 * Runs the delegation child from one supervisor thread and carries pane-run announcements to
 * whoever serves. The loop asks the probe who should serve, reads the session, keeps one child
 * until it exits or the session changes, then backs off and asks again. Other threads reach it
 * through the stop flag and two mutex-guarded globals, the session pair and the announcement
 * queue, which the loop polls about once a second. The queue drains into the child's input while a
 * child runs and into the mailbox otherwise, and what cannot be written returns to it. No child
 * starts before configure_session has been called.
 */
#include "cli_agent/agent_serve/agent_serve.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "credentials/auth_vault/auth_vault.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/runtime.h"
#include "common/text.h"
#include "cli_agent/launch_agent/launch_agent.h"
#include "shell/commands.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace tarvels::agent_serve {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::agent_serve";

// Process-wide state is never destroyed: the supervisor thread may still
// use it while the process ends.
struct SessionState {
  std::mutex mutex;
  // Empty until configure_session runs, which keeps the supervisor from starting a child.
  std::optional<std::pair<std::string, std::string>> pair;
};
SessionState& SESSION() {
  static auto* s = new SessionState();
  return *s;
}

struct AnnouncementState {
  std::mutex mutex;
  // Holds at most one entry per run, because entries enter through queue_announcement alone.
  std::deque<Announcement> queue;
};
AnnouncementState& ANNOUNCEMENTS() {
  static auto* s = new AnnouncementState();
  return *s;
}

// Swaps the queue out under the lock, so that the slow writes which follow run without it.
// Announcements made meanwhile land in the emptied queue.
std::deque<Announcement> take_queue() {
  std::lock_guard l(ANNOUNCEMENTS().mutex);
  std::deque<Announcement> taken;
  taken.swap(ANNOUNCEMENTS().queue);
  return taken;
}

// Goes through queue_announcement again, so a higher number queued during the failed write wins:
// if run A was taken with 3 and 5 arrived since, 3 is dropped. Entries that do return stand behind
// those queued meanwhile.
template <class It>
void put_back(It first, It last) {
  std::lock_guard l(ANNOUNCEMENTS().mutex);
  for (auto it = first; it != last; ++it) queue_announcement(ANNOUNCEMENTS().queue, it->run_id, it->seq);
}

// An unset or badly encoded value counts as not off, and so does "0" or "false"; " OFF " is off.
bool is_off(const char* value) {
  if (!value) return false;
  std::string_view v(value);
  if (!text::is_valid_utf8(v)) return false;
  auto t = text::trim(v);
  return t.size() == 3 && text::equals_ignore_ascii_case(t, "off");
}

}  // namespace

// A running child is not told directly: serve compares the pair on its next poll and ends the
// child when it differs.
void configure_session(std::string workspace, std::string api_url) {
  std::lock_guard l(SESSION().mutex);
  SESSION().pair = std::make_pair(std::move(workspace), std::move(api_url));
}

std::optional<std::pair<std::string, std::string>> configured_session() {
  std::lock_guard l(SESSION().mutex);
  return SESSION().pair;
}

// Reads the vault afresh on each call, which is how the supervisor notices a sign-out or a renewed
// token. Token and revision come from the same read, so a changed revision tells serve that this
// token has to be sent.
std::optional<SessionCredentials> session_credentials(auth_vault::AuthVault* vault) {
  auto pair = configured_session();
  if (!pair || !vault) return std::nullopt;
  auto read = vault->read_credentials();
  if (read.status != auth_vault::AuthCredentialsReadResult::Status::Present) return std::nullopt;
  return SessionCredentials{pair->first, pair->second, read.access_token, read.revision};
}

// With A at 2 and B at 1 queued, A with 1 changes nothing, while A with 2 or 3 replaces the old
// entry and puts A behind B. A new run arriving at a full queue pushes out the oldest entry.
void queue_announcement(std::deque<Announcement>& queue, const std::string& run_id, std::uint32_t seq) {
  for (const auto& a : queue)
    if (a.run_id == run_id && a.seq > seq) return;
  std::erase_if(queue, [&](const Announcement& a) { return a.run_id == run_id; });
  queue.push_back({run_id, seq});
  while (queue.size() > kMaxQueued) queue.pop_front();
}

bool is_pane_run_instruction(const std::string& run_id, std::uint32_t seq) {
  constexpr std::string_view prefix = "aprun_";
  // The prefix takes 6 bytes, so total lengths of 7 to 70 leave 1 to 64 for the rest.
  if (seq == 0 || run_id.size() < 7 || run_id.size() > 70) return false;
  if (run_id.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < run_id.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(run_id[i]);
    // The ASCII test comes first because isalnum may accept further letters in some locales. The
    // unsigned cast above is needed too, since isalnum is undefined for negative values.
    if (c > 0x7f || !(std::isalnum(c) || c == '-' || c == '_')) return false;
  }
  return true;
}

// The check runs before the lock is taken, so a refused announcement leaves the queue untouched.
Status queue_pane_announcement(const std::string& run_id, std::uint32_t seq) {
  if (!is_pane_run_instruction(run_id, seq)) return err(kNotAnInstruction);
  std::lock_guard l(ANNOUNCEMENTS().mutex);
  queue_announcement(ANNOUNCEMENTS().queue, run_id, seq);
  return {};
}

std::vector<Announcement> queued_announcements() {
  std::lock_guard l(ANNOUNCEMENTS().mutex);
  return {ANNOUNCEMENTS().queue.begin(), ANNOUNCEMENTS().queue.end()};
}

void clear_announcements() {
  std::lock_guard l(ANNOUNCEMENTS().mutex);
  ANNOUNCEMENTS().queue.clear();
}

// The returned function owns its copy of the path and reads the device record on each call,
// accepting a cached one of any age. With nothing cached the call runs the program, so it can
// block and belongs on a thread that may wait.
MailboxDirs mailbox_dirs_of(std::optional<stdfs::path> program) {
  return [program = std::move(program)]() -> std::vector<stdfs::path> {
    auto record = agent_pane_device::read_device_from(program, std::nullopt, *system_clock());
    if (!record) return {};
    return pane_mailbox::mailbox_dirs(*record);
  };
}

std::vector<stdfs::path> mailbox_dirs(const shell::App& app) {
  return mailbox_dirs_of(bundled_cli::resolve_cli_binary(app))();
}

// The caller gets a fixed sentence, while the actual cause goes to the log.
Status persist_announcement(const MailboxDirs& dirs, const std::string& run_id, std::uint32_t seq) {
  auto outcome = pane_mailbox::write_announcements(dirs(), {{run_id, seq}});
  if (outcome.error) {
    log::warn(kTarget, "Could not keep a pane-run announcement in the mailbox: {}", *outcome.error);
    return err(kNotToldYet);
  }
  return {};
}

void flush_to_mailbox(const MailboxDirs& dirs) {
  {
    // The wait loops call this every second. Leaving early on an empty queue spares them the
    // folder lookup, which may run the program.
    std::lock_guard l(ANNOUNCEMENTS().mutex);
    if (ANNOUNCEMENTS().queue.empty()) return;
  }
  // The folders are looked up before the queue is taken, so entries stay visible in it during a
  // slow lookup. The lock is free meanwhile and the queue may have been cleared, hence the second
  // emptiness check.
  auto folders = dirs();
  auto taken = take_queue();
  if (taken.empty()) return;
  std::vector<Announcement> list(taken.begin(), taken.end());
  auto outcome = pane_mailbox::write_announcements(folders, list);
  if (!outcome.error) return;
  // The written count covers the leading entries: with 5 taken and 2 written, the third to fifth
  // go back.
  put_back(list.begin() + static_cast<std::ptrdiff_t>(outcome.written), list.end());
  log::warn(kTarget, "Could not hand pane runs to the background runner: {}", *outcome.error);
}

// ---- the child ----

namespace {

class ProcessServeChild final : public ServeChild {
 public:
  explicit ProcessServeChild(process::Child child) : child_(std::move(child)) {}
  Status write(std::string_view bytes) override {
    // After close_input there is no pipe left, so a late write reports the same error text as a
    // pipe without a reader.
    if (!child_.stdin_pipe) return err(process::os_error_text(EPIPE));
    return process::write_all(child_.stdin_pipe.get(), bytes);
  }
  Result<std::optional<process::ExitStatus>> try_wait() override { return child_.try_wait(); }
  void close_input() override { child_.stdin_pipe.reset(); }
  Result<process::ExitStatus> wait() override { return child_.wait(); }
  // Ends the whole process group, so programs the child started in that group go with it.
  void kill() override { child_.kill_group(); }

 private:
  process::Child child_;
};

class ProcessLauncher final : public ServeLauncher {
 public:
  ProcessLauncher(stdfs::path program, std::string pid, std::optional<stdfs::path> log)
      : program_(std::move(program)), pid_(std::move(pid)), log_(std::move(log)) {}

  Result<std::unique_ptr<ServeChild>> start() override {
    process::Command command(program_.string());
    process::add_dev_cli_environment(command);
    command.args({"agent", "serve", "--desktop-session", "--parent-pid", pid_})
        .current_dir("/")
        .set_stdin(process::Stdio::piped())
        .set_stdout(process::Stdio::null())
        .set_stderr(log_stream());
    auto child = command.spawn();
    if (!child) return err(child.error());
    // A child that stops reading must not block the supervisor on a full
    // pipe: such a write fails, and the child is stopped.
    if (child->stdin_pipe) {
      int flags = ::fcntl(child->stdin_pipe.get(), F_GETFL);
      if (flags >= 0) ::fcntl(child->stdin_pipe.get(), F_SETFL, flags | O_NONBLOCK);
    }
    return std::unique_ptr<ServeChild>(std::make_unique<ProcessServeChild>(std::move(child).value()));
  }

 private:
  // Each failure falls back to discarding the output, so a log that cannot be opened does not keep
  // the service from starting.
  process::Stdio log_stream() const {
    if (!log_) return process::Stdio::null();
    // Append mode lets successive children add to one file. The mode given here applies just when
    // the file is created, so the fchmod below is what narrows an existing one.
    int fd = ::open(log_->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return process::Stdio::null();
    // The child's messages can name accounts and workspaces.
    ::fchmod(fd, 0600);
    return process::Stdio::from_fd(process::UniqueFd(fd));
  }

  stdfs::path program_;
  std::string pid_;
  std::optional<stdfs::path> log_;
};

}  // namespace

std::shared_ptr<ServeLauncher> child_launcher(stdfs::path program, std::string parent_pid,
                                              std::optional<stdfs::path> log) {
  return std::make_shared<ProcessLauncher>(std::move(program), std::move(parent_pid), std::move(log));
}

// The token travels over standard input and so does not appear in the child's argument list. The
// newline ends the message, and the same line sent again later replaces the token of a running
// child.
Status send_credentials(ServeChild& child, const std::string& workspace, const std::string& api_url,
                        const std::string& access_token) {
  Json line = Json::object();
  line["accessToken"] = access_token;
  line["apiUrl"] = api_url;
  line["workspace"] = workspace;
  return child.write(json::dump(line) + "\n");
}

// Entries written before a failure count as delivered: if the second of three writes fails, the
// second and third return to the queue and the caller ends the child.
Status send_announcements(ServeChild& child) {
  auto taken = take_queue();
  for (auto it = taken.begin(); it != taken.end(); ++it) {
    Json line = Json::object();
    line["announceRunId"] = it->run_id;
    line["instructionSeq"] = it->seq;
    if (auto st = child.write(json::dump(line) + "\n"); !st) {
      put_back(it, taken.end());
      return st;
    }
  }
  return {};
}

// ---- the supervisor ----

Supervisor::Supervisor(SupervisorDeps deps) : deps_(std::move(deps)) {
  if (!deps_.clock) deps_.clock = system_clock();
}

// Just sets the flag and does not wake a sleeping supervisor, which sees it after the current
// sleep.
void Supervisor::stop() { stop_.store(true); }

// False means that the supervisor is stopping and the caller must unwind. The sleep is not
// interrupted, so callers wait in steps of one second to notice a stop soon.
bool Supervisor::pause(std::chrono::seconds d) {
  if (stopping()) return false;
  deps_.clock->sleep_for(d);
  return !stopping();
}

namespace {
std::chrono::seconds whole_seconds(std::chrono::steady_clock::duration d) {
  // Rounds down, so 4.9 seconds count as 4 and a wait of 5 is not cut short.
  return std::chrono::duration_cast<std::chrono::seconds>(d);
}
}  // namespace

// Flushes before each one-second sleep, so an announcement made while no child runs reaches the
// mailbox within about a second. Time spent flushing counts towards the wait.
bool Supervisor::wait_flushing(std::chrono::seconds d) {
  auto begin = deps_.clock->steady_now();
  while (whole_seconds(deps_.clock->steady_now() - begin) < d) {
    flush_to_mailbox(deps_.mailbox_dirs);
    if (!pause(1s)) return false;
  }
  return true;
}

void Supervisor::run() {
  if (deps_.reconcile) deps_.reconcile();
  // When the enabled login item was first seen without a living lock holder. It is reset once a
  // holder appears or the login item no longer owns the service, so the 15 seconds must pass
  // without either being seen.
  std::optional<std::chrono::steady_clock::time_point> no_holder;
  while (!stopping()) {
    auto now = deps_.clock->steady_now();
    bool fallback = false;
    // With the login item not enabled the desktop serves at once, and that is not a fallback.
    if (!deps_.probe->launchd_should_own()) {
      no_holder.reset();
    } else if (deps_.probe->live_holder()) {
      FALLBACK.exchange(false);
      no_holder.reset();
      if (!wait_flushing(5s)) return;
      continue;
    } else {
      if (!no_holder) no_holder = now;
      // Probes come about 5 seconds apart: those at 0, 5 and 10 seconds wait on, and the one at 15
      // falls through to serving here. This gives a runner that is just starting time to take its
      // lock.
      if (whole_seconds(now - *no_holder) < 15s) {
        if (!wait_flushing(5s)) return;
        continue;
      }
      fallback = true;
    }
    FALLBACK.exchange(fallback);
    auto session = deps_.session();
    // Without a session there is nothing to serve, but announcements still go to the mailbox. This
    // path skips the back-off, so a sign-in is picked up within about a second.
    if (!session) {
      flush_to_mailbox(deps_.mailbox_dirs);
      if (!pause(1s)) return;
      continue;
    }
    auto started = deps_.clock->steady_now();
    serve(*session, started);
    // Follows each serve, whether the child failed to start, exited or was ended for a changed
    // session. The probe is asked again only after this wait, not while a child runs.
    if (!back_off(started)) return;
  }
}

// Starts one child and returns once it is finished with. The credentials are the first line
// written, ahead of any announcement, and a failed write ends the child.
void Supervisor::serve(const SessionCredentials& session, std::chrono::steady_clock::time_point) {
  auto child = deps_.launcher->start();
  if (!child) {
    log::warn(kTarget, "Delegation service failed to start: {}", child.error());
    return;
  }
  ServeChild& c = **child;
  if (!send_credentials(c, session.workspace, session.api_url, session.access_token)) return end_child(c);
  auto revision = session.revision;
  for (;;) {
    // Looked at before writing, so that announcements stay in the queue when the child has already
    // exited.
    auto exited = c.try_wait();
    if (!exited) {
      c.close_input();
      log::warn(kTarget, "Delegation service failed to start: {}", exited.error());
      return;
    }
    if (*exited) {
      c.close_input();
      log::info(kTarget, "Delegation service exited: {}", (*exited)->to_string());
      return;
    }
    if (!send_announcements(c)) return end_child(c);
    auto now = deps_.session();
    // A lost session or another workspace or API URL ends the child. A new revision alone does
    // not: the same child gets a fresh credentials line and runs on.
    if (!now || now->workspace != session.workspace || now->api_url != session.api_url) return end_child(c);
    if (now->revision != revision) {
      if (!send_credentials(c, session.workspace, session.api_url, now->access_token)) return end_child(c);
      revision = now->revision;
    }
    if (!pause(1s)) return end_child(c);
  }
}

// Closing the input asks the child to end. It is then polled every 100 ms until stop_grace runs
// out, after which its group is killed.
void Supervisor::end_child(ServeChild& child) {
  child.close_input();
  auto deadline = deps_.clock->steady_now() + deps_.stop_grace;
  for (;;) {
    auto exited = child.try_wait();
    if (!exited) {
      log::warn(kTarget, "Delegation service failed to start: {}", exited.error());
      return;
    }
    if (*exited) {
      log::info(kTarget, "Delegation service exited: {}", (*exited)->to_string());
      return;
    }
    // Tested after the poll, so the child is looked at least once even with a grace of zero.
    if (deps_.clock->steady_now() >= deadline) break;
    deps_.clock->sleep_for(100ms);
  }
  log::warn(kTarget, "Delegation service did not end after its input closed; stopping it");
  child.kill();
  // Blocks until the killed child is gone and reaps it.
  auto status = child.wait();
  if (!status) {
    log::warn(kTarget, "Delegation service failed to start: {}", status.error());
  } else {
    log::info(kTarget, "Delegation service exited: {}", status->to_string());
  }
}

// A run under 300 seconds doubles the last wait: starting from 30, the waits are 60, 120, 240 and
// then 300, where the cap of 150 before doubling holds them. A run of 300 seconds or more brings
// the wait back to 30.
bool Supervisor::back_off(std::chrono::steady_clock::time_point started) {
  auto ran = deps_.clock->steady_now() - started;
  std::chrono::seconds next = ran >= 300s ? 30s : 2 * std::min(wait_, std::chrono::seconds(150));
  bool go_on = wait_flushing(next);
  wait_ = next;
  return go_on;
}

// ---- start-up ----

namespace {

class LiveProbe final : public ServeProbe {
 public:
  explicit LiveProbe(launch_agent::BackgroundContext ctx) : ctx_(std::move(ctx)) {}
  bool launchd_should_own() override {
    return launch_agent::service_for(ctx_)->status() == platform::LoginItemStatus::Enabled;
  }
  // A record that cannot be read or names no lock folder counts as no holder, so after the 15
  // seconds the desktop serves.
  bool live_holder() override {
    auto record = agent_pane_device::read_device_from(ctx_.program, std::nullopt, *system_clock());
    if (!record) return false;
    auto folder = serve_lock_directory(*record);
    if (!folder) return false;
    return live_lock_holder(*folder, process_alive).has_value();
  }

 private:
  launch_agent::BackgroundContext ctx_;
};

struct Running {
  std::mutex mutex;
  // Set exactly while a started thread has not been joined; both fields are guarded by the mutex.
  std::shared_ptr<Supervisor> supervisor;
  std::thread thread;
};
Running& RUNNING() {
  static auto* r = new Running();
  return *r;
}

}  // namespace

void start_agent_serve(shell::App& app) {
  if (is_off(std::getenv("TARVELS_DELEGATION"))) {
    log::info(kTarget, "Delegation service not started: TARVELS_DELEGATION is off");
    return;
  }
  auto program = bundled_cli::resolve_cli_binary(app);
  if (!program) {
    log::info(kTarget, "Delegation service not started: no bundled CLI");
    return;
  }
  std::optional<stdfs::path> log_path;
  if (!app.paths().log.empty()) {
    (void)fs::ensure_private_dir(app.paths().log);
    log_path = app.paths().log / "agent-serve.log";
  }
  auto pid = std::to_string(::getpid());

  auto ctx = launch_agent::background_context(app);
  auto vault = app.try_state<auth_vault::AuthVault>();
  SupervisorDeps deps;
  deps.clock = ctx.clock;
  deps.probe = std::make_shared<LiveProbe>(ctx);
  deps.launcher = child_launcher(*program, pid, log_path);
  // With a null vault session_credentials answers nothing, so the supervisor then starts no child
  // and just flushes to the mailbox.
  deps.session = [vault] { return session_credentials(vault.get()); };
  deps.mailbox_dirs = mailbox_dirs_of(program);
  // Runs on the supervisor thread, so start-up does not wait for it.
  deps.reconcile = [ctx] { launch_agent::run_reconcile(ctx, launch_agent::read_wanted(ctx)); };
  auto supervisor = std::make_shared<Supervisor>(std::move(deps));

  std::lock_guard l(RUNNING().mutex);
  // A second call while a supervisor runs drops the one just built, which has not started
  // anything.
  if (RUNNING().supervisor) return;
  try {
    // The thread holds its own reference, so the supervisor lives as long as its loop.
    RUNNING().thread = std::thread([supervisor] {
      ::pthread_setname_np(::pthread_self(), "agent-serve");
      supervisor->run();
    });
    // Stored after the thread exists, so that a failed thread start leaves the slot empty and a
    // later call can try again.
    RUNNING().supervisor = supervisor;
  } catch (const std::system_error& e) {
    log::warn(kTarget, "Failed to start the delegation supervisor: {}", e.what());
  }
}

// Waits for the thread, which may first spend the stop grace on its child, and holds the lock
// meanwhile, so a concurrent start waits too. It must not be called from the supervisor thread,
// which would then join itself. Afterwards the slot is empty and the service can be started again.
bool stop_agent_serve() {
  std::lock_guard l(RUNNING().mutex);
  if (!RUNNING().supervisor) return false;
  RUNNING().supervisor->stop();
  if (RUNNING().thread.joinable()) RUNNING().thread.join();
  RUNNING().supervisor.reset();
  return true;
}

namespace {
class AgentServeAtExit final : public shell::Plugin {
 public:
  std::string_view name() const override { return "agent-serve-lifecycle"; }
  void on_run_event(shell::App&, const shell::RunEvent& event) override {
    if (event.kind == shell::RunEventKind::Exit) (void)stop_agent_serve();
  }
};
}  // namespace

std::unique_ptr<shell::Plugin> lifecycle_plugin() { return std::make_unique<AgentServeAtExit>(); }

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("announce_agent_pane_run", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto run_id = call.text("runId");
    auto seq = call.u32("instructionSeq");
    auto dirs = mailbox_dirs_of(bundled_cli::resolve_cli_binary(call.app()));
    // The work may run the program and write files, so it goes to a blocking task that owns copies
    // of its arguments; this handler waits for the answer.
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Announcement",
                                          [run_id, seq, dirs]() -> Result<Json> {
                                            // Queued first and then written to the mailbox, so the
                                            // announcement takes both routes. If the mailbox write
                                            // fails the caller gets an error, yet the entry stays
                                            // queued for the child or a later flush.
                                            if (auto st = queue_pane_announcement(run_id, seq); !st)
                                              return err(st.error());
                                            if (auto st = persist_announcement(dirs, run_id, seq); !st)
                                              return err(st.error());
                                            return Json(nullptr);
                                          })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
}

}  // namespace tarvels::agent_serve
