/*
 * Starts child processes and collects what they print. A Command gathers arguments, environment
 * and streams until spawn turns them into posix_spawn actions and hands back a Child that owns the
 * parent's pipe ends. The output method builds on spawn: it polls both pipes, then waits for the
 * exit, and kills the child's process group when a time or size limit is passed. A Child's id may
 * be signalled only until it is reaped, so the killing paths signal first and wait last. System
 * failures come back as error texts built from errno numbers.
 */
#include "common/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/text.h"

extern char** environ;

namespace tarvels {

DevCliEnvironment DEV_CLI_ENVIRONMENT;

// The first call wins even with an empty list: the optional then holds an empty vector and counts
// as set.
bool DevCliEnvironment::set(std::vector<EnvPair> pairs) {
  std::lock_guard lock(mutex_);
  if (pairs_) return false;
  pairs_ = std::move(pairs);
  return true;
}

bool DevCliEnvironment::is_set() const {
  std::lock_guard lock(mutex_);
  return pairs_.has_value();
}

// Answers a copy, so the caller holds no reference into the value once the mutex is released.
std::vector<EnvPair> DevCliEnvironment::pairs() const {
  std::lock_guard lock(mutex_);
  return pairs_ ? *pairs_ : std::vector<EnvPair>{};
}

void DevCliEnvironment::reset_for_tests() {
  std::lock_guard lock(mutex_);
  pairs_.reset();
}

namespace process {

// Resetting to the number already held keeps it open; closing it first would leave the object
// owning a dead descriptor.
void UniqueFd::reset(int fd) {
  if (fd_ >= 0 && fd_ != fd) ::close(fd_);
  fd_ = fd;
}

std::string os_error_text(int error_number) {
  char buf[256];
  // The GNU strerror_r answers a pointer that may or may not be `buf`.
  const char* text = strerror_r(error_number, buf, sizeof buf);
  return std::string(text) + " (os error " + std::to_string(error_number) + ")";
}

// SIGPIPE is blocked for this thread alone, so other threads and the process-wide disposition stay
// untouched. An empty input makes no write call and succeeds.
Status write_all(int fd, std::string_view bytes) {
  sigset_t pipe_set, old_mask, pending;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
  sigpending(&pending);
  // A standard signal is not queued twice, so one already pending cannot be told apart from ours.
  // It is noted here and later left for whoever was meant to get it.
  bool already_pending = sigismember(&pending, SIGPIPE) == 1;

  int failure = 0;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    // After a partial write only the rest is offered again: of 10 bytes with 4 taken, the next
    // call gets 6.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (failure == EPIPE && !already_pending) {
    // Take the SIGPIPE this write raised while it was blocked.
    timespec zero{};
    // The zero timeout keeps this from blocking when no signal is pending, as when SIGPIPE is
    // ignored; the call then fails with EAGAIN and the loop ends.
    while (sigtimedwait(&pipe_set, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }
  // The old mask comes back only after the signal was taken, since unblocking earlier would
  // deliver it.
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  if (failure) return err(os_error_text(failure));
  return {};
}

// ---- ExitStatus ----

ExitStatus ExitStatus::exited_with(int code) { return ExitStatus(W_EXITCODE(code & 0xff, 0)); }

// Builds the packed form that the W* macros read: the signal in the low seven bits, the core flag
// above them. Signal 11 with a core gives 11 + 128 = 139.
ExitStatus ExitStatus::killed_by(int signal, bool core_dumped) {
  return ExitStatus((signal & 0x7f) | (core_dumped ? WCOREFLAG : 0));
}

bool ExitStatus::exited() const { return WIFEXITED(status_); }

std::optional<int> ExitStatus::code() const {
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  return std::nullopt;
}

std::optional<int> ExitStatus::signal() const {
  if (WIFSIGNALED(status_)) return WTERMSIG(status_);
  return std::nullopt;
}

bool ExitStatus::core_dumped() const { return WIFSIGNALED(status_) && WCOREDUMP(status_); }

bool ExitStatus::success() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

std::string ExitStatus::to_string() const {
  if (auto c = code()) return "exit status: " + std::to_string(*c);
  if (auto s = signal()) {
    std::string text = "signal: " + std::to_string(*s);
    // The abbreviation is null for numbers without a name, such as real-time signals; the text
    // then stops at the number.
    if (const char* abbrev = sigabbrev_np(*s)) text += std::string(" (SIG") + abbrev + ")";
    if (core_dumped()) text += " (core dumped)";
    return text;
  }
  return "unrecognised wait status: " + std::to_string(status_);
}

// Shared ownership lets a Stdio be copied although UniqueFd cannot be. The descriptor stays open
// in the parent until the last copy is gone.
Stdio Stdio::from_fd(UniqueFd fd) {
  Stdio s(StdioKind::Fd);
  s.fd_ = std::make_shared<UniqueFd>(std::move(fd));
  return s;
}

// ---- Child ----

Result<std::optional<ExitStatus>> Child::try_wait() {
  // Once reaped, the id may be reused, so the stored answer is given without asking the system
  // again.
  if (reaped_) return status_;
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == 0) return std::optional<ExitStatus>{};
    if (r == pid_) {
      reaped_ = true;
      status_ = ExitStatus::from_wait_status(st);
      return status_;
    }
    if (errno == EINTR) continue;
    return err(os_error_text(errno));
  }
}

Result<std::optional<ExitStatus>> Child::peek_exit() {
  if (reaped_) return status_;
  for (;;) {
    siginfo_t info;
    // With WNOHANG the call also succeeds when nothing has exited. The cleared si_pid is what
    // tells that case from a real exit.
    std::memset(&info, 0, sizeof info);
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) < 0) {
      if (errno == EINTR) continue;
      return err(os_error_text(errno));
    }
    if (info.si_pid == 0) return std::optional<ExitStatus>{};
    // Here si_status is the plain exit code or signal number, not a packed wait status, so it is
    // packed again instead of going through from_wait_status.
    switch (info.si_code) {
      case CLD_EXITED: return std::optional(ExitStatus::exited_with(info.si_status));
      case CLD_DUMPED: return std::optional(ExitStatus::killed_by(info.si_status, true));
      default: return std::optional(ExitStatus::killed_by(info.si_status));
    }
  }
}

Result<ExitStatus> Child::wait() {
  // reaped_ and status_ are set together, so a reaped child has a value to read here.
  if (reaped_) return *status_;
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, 0);
    if (r == pid_) {
      reaped_ = true;
      status_ = ExitStatus::from_wait_status(st);
      return *status_;
    }
    if (r < 0 && errno == EINTR) continue;
    return err(os_error_text(errno));
  }
}

Status Child::kill() {
  if (reaped_) return err(os_error_text(ESRCH));
  if (::kill(pid_, SIGKILL) < 0) return err(os_error_text(errno));
  return {};
}

void Child::kill_group() {
  // A negative id addresses the group, whose id equals the child's because spawn starts it as
  // group leader. The check for a positive id matters: negating 0 would signal the caller's own
  // group.
  if (!reaped_ && pid_ > 0) ::kill(-pid_, SIGKILL);
}

// ---- Command ----

namespace {

// Descriptors of our own must not land on 0, 1 or 2 (possible when the
// application was started with one of them closed), or the child's dup2
// onto that number would be a no-op that leaves it close-on-exec.
int above_std(int fd) {
  if (fd < 0 || fd > 2) return fd;
  int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  int saved = errno;
  ::close(fd);
  // close may change errno, and callers report why the duplication failed.
  errno = saved;
  return moved;
}

Result<std::pair<UniqueFd, UniqueFd>> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) < 0) return err(os_error_text(errno));
  // Both ends get an owner before either is checked, so a failure on one still closes the other.
  UniqueFd r(above_std(fds[0]));
  UniqueFd w(above_std(fds[1]));
  if (!r || !w) return err(os_error_text(errno));
  return std::pair<UniqueFd, UniqueFd>(std::move(r), std::move(w));
}

std::string_view env_name(std::string_view entry) {
  auto eq = entry.find('=');
  return eq == std::string_view::npos ? entry : entry.substr(0, eq);
}

// Removal filters only the inherited entries; the extra pairs are applied afterwards, in order,
// replacing in place. With A=1 inherited, A removed and then A=2 and A=3 given, the child sees
// A=3.
std::vector<std::string> build_environment(const std::vector<EnvPair>& extra, const std::vector<std::string>& removed) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string_view name = env_name(*e);
    if (std::find(removed.begin(), removed.end(), name) == removed.end()) env.emplace_back(*e);
  }
  for (const auto& [name, value] : extra) {
    std::string entry = name + "=" + value;
    bool replaced = false;
    for (auto& existing : env) {
      if (env_name(existing) == name) {
        existing = entry;
        replaced = true;
        break;
      }
    }
    if (!replaced) env.push_back(std::move(entry));
  }
  return env;
}

// The program as the system runs it: a name without "/" is looked up in the
// PATH the child will see, as execvp would.
Result<std::string, int> resolve_program(const std::string& program, const std::vector<std::string>& env) {
  if (program.empty()) return err_value(ENOENT);
  if (program.find('/') != std::string::npos) return program;
  // Used when the child's environment has no PATH.
  std::string path = "/bin:/usr/bin";
  for (const auto& entry : env)
    if (env_name(entry) == "PATH") path = entry.substr(5);
  // A regular file that may not be executed changes the answer to EACCES, but the search goes on,
  // as a later directory may hold a usable one.
  int failure = ENOENT;
  std::size_t start = 0;
  for (;;) {
    auto end = path.find(':', start);
    std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty piece of PATH means the current directory: "/bin::/usr/bin" tries "/bin", "." and
    // "/usr/bin".
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    struct stat st;
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      failure = EACCES;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return err_value(failure);
}

// Releases the spawn attributes and actions on every way out of spawn. The two init calls must
// come before any action is added.
struct SpawnGuard {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnGuard() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnGuard() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

}  // namespace

Command::Command(std::string program) : program_(std::move(program)) {}

Command& Command::arg(std::string a) {
  args_.push_back(std::move(a));
  return *this;
}

Command& Command::args(const std::vector<std::string>& list) {
  args_.insert(args_.end(), list.begin(), list.end());
  return *this;
}

Command& Command::env(std::string name, std::string value) {
  env_.emplace_back(std::move(name), std::move(value));
  return *this;
}

Command& Command::envs(const std::vector<EnvPair>& pairs) {
  env_.insert(env_.end(), pairs.begin(), pairs.end());
  return *this;
}

Command& Command::env_remove(std::string name) {
  removed_env_.push_back(std::move(name));
  return *this;
}

Command& Command::current_dir(std::filesystem::path dir) {
  dir_ = std::move(dir);
  return *this;
}

Command& Command::set_stdin(Stdio s) {
  stdin_ = std::move(s);
  return *this;
}
Command& Command::set_stdout(Stdio s) {
  stdout_ = std::move(s);
  return *this;
}
Command& Command::set_stderr(Stdio s) {
  stderr_ = std::move(s);
  return *this;
}

// Prepares everything in the parent, so an unknown program is reported before any descriptor is
// opened. On each return the local owners close the child's pipe ends; were the parent to keep a
// write end, its reader would never see end of file.
Result<Child> Command::spawn() {
  auto env = build_environment(env_, removed_env_);
  auto resolved = resolve_program(program_, env);
  if (!resolved) return err(os_error_text(resolved.error()));

  // The child's ends of its three streams, and the parent's ends of pipes.
  UniqueFd child_end[3];
  UniqueFd parent_end[3];
  // Opened at most once and shared by all streams that ask for null.
  UniqueFd null_fd;
  const std::optional<Stdio>* slots[3] = {&stdin_, &stdout_, &stderr_};
  // Borrowed numbers, owned by child_end, null_fd or the Stdio; -1 means the stream is inherited
  // and gets no dup2.
  int source[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    StdioKind kind = *slots[i] ? (*slots[i])->kind() : (i == 0 ? StdioKind::Null : StdioKind::Inherit);
    switch (kind) {
      case StdioKind::Inherit: break;
      case StdioKind::Null:
        if (!null_fd) {
          null_fd.reset(above_std(::open("/dev/null", O_RDWR | O_CLOEXEC)));
          if (!null_fd) return err(os_error_text(errno));
        }
        source[i] = null_fd.get();
        break;
      case StdioKind::Piped: {
        auto p = make_pipe();
        if (!p) return err(std::move(p).error());
        auto [r, w] = std::move(p).value();
        if (i == 0) {
          child_end[i] = std::move(r);
          parent_end[i] = std::move(w);
        } else {
          child_end[i] = std::move(w);
          parent_end[i] = std::move(r);
        }
        source[i] = child_end[i].get();
        break;
      }
      case StdioKind::Fd: source[i] = (*slots[i])->fd(); break;
    }
  }

  // The actions run in the child in the order they are added. The dup2 calls must precede the
  // closing of everything from 3 up, which would otherwise close their sources.
  SpawnGuard g;
  for (int i = 0; i < 3; ++i)
    if (source[i] >= 0) posix_spawn_file_actions_adddup2(&g.actions, source[i], i);
  // Close-on-exec already covers our own descriptors; this also covers any
  // that a library opened without it.
  posix_spawn_file_actions_addclosefrom_np(&g.actions, 3);
  if (dir_) posix_spawn_file_actions_addchdir_np(&g.actions, dir_->c_str());

  // Ignored signals and the signal mask both survive exec. Without this a child could start with
  // SIGPIPE ignored or with signals blocked by the spawning thread.
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&g.attr, &defaults);
  posix_spawnattr_setsigmask(&g.attr, &empty);
  // Zero makes the child leader of a new group with its own id, which kill_group depends on.
  posix_spawnattr_setpgroup(&g.attr, 0);
  posix_spawnattr_setflags(&g.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // These arrays only point into program_, args_ and env, which must not change until posix_spawn
  // returns. The child sees the name as given in argv[0], while the resolved path is what runs.
  std::vector<char*> argv;
  argv.push_back(program_.data());
  for (auto& a : args_) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  // The error number is the return value; errno is not used.
  int rc = ::posix_spawn(&pid, resolved->c_str(), &g.actions, &g.attr, argv.data(), envp.data());
  if (rc != 0) return err(os_error_text(rc));

  Child child(pid);
  child.stdin_pipe = std::move(parent_end[0]);
  child.stdout_pipe = std::move(parent_end[1]);
  child.stderr_pipe = std::move(parent_end[2]);
  return child;
}

// Both pipes are read in one poll loop, because draining one to its end first could leave the
// child blocked on the other once that pipe is full.
Result<Output> Command::output(std::optional<std::chrono::milliseconds> limit, std::optional<std::size_t> cap) {
  if (!stdin_) stdin_ = Stdio::null();
  if (!stdout_) stdout_ = Stdio::piped();
  if (!stderr_) stderr_ = Stdio::piped();
  auto spawned = spawn();
  if (!spawned) return err(std::move(spawned).error());
  Child child = std::move(spawned).value();
  // If the caller asked for a piped input, closing it here gives the child end of file at once.
  child.stdin_pipe.reset();

  Output out;
  struct Stream {
    UniqueFd* fd;
    std::string* sink;
  } streams[2] = {{&child.stdout_pipe, &out.stdout_bytes}, {&child.stderr_pipe, &out.stderr_bytes}};
  char buf[8192];
  std::string read_error;
  const auto deadline = std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds(0));
  // Milliseconds for poll: -1 waits without end, 0 means the limit has passed. The cast rounds
  // down, so 5.7 ms left becomes 5 and one is added to avoid waking early. Longer waits are cut to
  // a minute and the loops simply ask again.
  auto wait_ms = [&]() -> int {
    if (!limit) return -1;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count() + 1, 60'000));
  };
  bool overran = false, overflowed = false;
  for (;;) {
    pollfd fds[2];
    int n = 0;
    Stream* which[2];
    for (auto& s : streams) {
      if (s.fd->valid()) {
        fds[n] = {s.fd->get(), POLLIN, 0};
        which[n++] = &s;
      }
    }
    if (n == 0) break;
    int timeout_ms = wait_ms();
    if (limit && timeout_ms == 0) {
      overran = true;
      break;
    }
    // A timeout leaves every revents at zero, so nothing is read and the next round asks wait_ms
    // again.
    int ready = ::poll(fds, static_cast<nfds_t>(n), timeout_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      read_error = os_error_text(errno);
      break;
    }
    for (int i = 0; i < n; ++i) {
      // A hang-up may be reported without POLLIN, so any event leads to a read, which gives
      // remaining data or end of file.
      if (!fds[i].revents) continue;
      ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        which[i]->sink->append(buf, static_cast<std::size_t>(got));
        // Counted for each stream separately, and exactly the cap is allowed. With a cap of 10000,
        // a first read of 8192 passes and a second of the same size, making 16384, does not.
        if (cap && which[i]->sink->size() > *cap) overflowed = true;
      } else if (got == 0) {
        // A closed stream leaves the next poll set; kept there, its hang-up would wake poll again
        // and again.
        which[i]->fd->reset();
      } else if (errno != EINTR && errno != EAGAIN) {
        // The failure is kept until the child has been reaped, while the other stream is still
        // read.
        read_error = os_error_text(errno);
        which[i]->fd->reset();
      }
    }
    if (overflowed) break;
  }
  // Closed before any wait, so a child still writing after a failed poll gets a broken pipe
  // instead of blocking forever on a full one.
  child.stdout_pipe.reset();
  child.stderr_pipe.reset();
  if (overflowed) {
    // The group goes first, while the unreaped child still reserves its id; the final wait removes
    // the zombie.
    child.kill_group();
    (void)child.kill();
    (void)child.wait();
    return err("the program printed more than " + std::to_string(*cap) + " bytes");
  }
  if (limit && !overran) {
    // The streams closed in time; the child itself gets what is left. A
    // child closes its streams on its way out, a moment before it can be
    // waited for, so most runs reach this point: the wait is on the exit
    // itself (its process descriptor becomes readable), not in steps of a
    // sleep, which would add the step to nearly every run.
    UniqueFd exit_fd(above_std(static_cast<int>(::syscall(SYS_pidfd_open, child.id(), 0))));
    for (;;) {
      // Peeking leaves the child unreaped, so the group can still be killed if time runs out. An
      // error also ends the loop and is left for the wait below to report.
      auto exited = child.peek_exit();
      if (!exited || *exited) break;
      int left = wait_ms();
      if (left == 0) {
        overran = true;
        break;
      }
      if (exit_fd) {
        pollfd pfd{exit_fd.get(), POLLIN, 0};
        ::poll(&pfd, 1, left);
      } else {
        // A kernel without process descriptors.
        ::poll(nullptr, 0, std::min(left, 10));
      }
    }
  }
  if (overran) {
    child.kill_group();
    (void)child.kill();
    (void)child.wait();
    return err("the program did not finish in time");
  }
  // Returns at once when the loop above saw the exit; without a limit this is where a child that
  // closed its streams early is waited for.
  auto status = child.wait();
  if (!status) return err(std::move(status).error());
  if (!read_error.empty()) return err(read_error);
  out.status = *status;
  return out;
}

// The pairs go after those already in the command, so they win over earlier ones of the same name.
Command& add_dev_cli_environment(Command& command) {
  if (DEV_CLI_ENVIRONMENT.is_set()) command.envs(DEV_CLI_ENVIRONMENT.pairs());
  return command;
}

std::string output_for_log(std::string_view bytes, std::size_t max_chars) {
  std::string valid = text::lossy_utf8(bytes);
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < valid.size();) {
    auto c = static_cast<unsigned char>(valid[i]);
    // The lead byte gives the length, which holds because the text was made valid UTF-8 first:
    // 0xC2 starts two bytes, 0xE2 three, 0xF0 four.
    std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::string_view ch(valid.data() + i, std::min(len, valid.size() - i));
    i += ch.size();
    if (c == '\n' || c == '\r' || c == '\t') {
      ch = " ";
    } else if (c < 0x20 || c == 0x7F || (c == 0xC2 && ch.size() == 2 && static_cast<unsigned char>(ch[1]) < 0xA0)) {
      // Dropped characters do not count towards max_chars. Only the escape byte of a terminal
      // sequence goes, so its printable rest, such as "[31m", stays.
      continue;  // C0, DEL and C1 controls
    }
    // Tested before appending, so the ellipsis appears only when more text follows: with a maximum
    // of 3, "abc" stays whole and "abcd" becomes "abc…".
    if (chars == max_chars) {
      out += "\u2026";
      break;
    }
    out += ch;
    ++chars;
  }
  return out;
}

}  // namespace process
}  // namespace tarvels
