/*
 * Runs git as a child process and uses it to find out whether a folder belongs to an expected
 * repository. A run prepares the environment, starts git, drains both output pipes, stops the
 * process group if the time limit passed, and then waits for the exit status. run_git sits between
 * the runner and the remote check: it turns a failed start into a message and passes a failed
 * command on as ordinary output. The remote check therefore tests two things after each call,
 * whether git started and whether it succeeded.
 */
#include "tarvel_folders/repository_setup/git.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "common/process.h"
#include "common/text.h"
#include "tarvel_folders/repository_setup/reference.h"

namespace tarvels::repository_setup {
namespace {

constexpr const char* kNotInstalled = "Git is not installed or is not available to Tarvels on this device.";
constexpr const char* kNotWorkTree = "The selected non-empty folder is not a Git working tree.";
constexpr const char* kRemotesFailed = "Git could not inspect remotes for the selected folder.";
constexpr const char* kNoRemote = "The selected Git folder has no remote to match this Tarvel source.";
constexpr const char* kOtherRepository = "The selected folder belongs to a different repository. No files were changed.";

// The git command word, past the global options ("-c name=value", "-C dir").
std::string subcommand(const std::vector<std::string>& args) {
  // A value that follows "-c" or "-C" is skipped with it, or it would be taken for the command:
  // {"-c", "a=b", "clone"} gives "clone". Other words that begin with a dash are skipped alone.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    if (a == "-c" || a == "-C") {
      ++i;
    } else if (a.empty() || a[0] != '-') {
      return a;
    }
  }
  return {};
}

bool reaches_network(const std::vector<std::string>& args) {
  auto word = subcommand(args);
  return word == "clone" || word == "fetch";
}

struct Collected {
  std::string out, err;
  bool overran = false;
};

// Reads both streams to their end, or until the deadline passes.
Collected collect(process::Child& child, std::optional<std::chrono::steady_clock::time_point> deadline) {
  // Both pipes are polled together because git would block on a full error pipe while only its
  // output was being read, and neither side would go on.
  Collected c;
  struct Stream {
    process::UniqueFd* fd;
    std::string* sink;
  } streams[2] = {{&child.stdout_pipe, &c.out}, {&child.stderr_pipe, &c.err}};
  char buf[8192];
  for (;;) {
    pollfd fds[2];
    Stream* which[2];
    int n = 0;
    for (auto& s : streams) {
      if (s.fd->valid()) {
        fds[n] = {s.fd->get(), POLLIN, 0};
        which[n++] = &s;
      }
    }
    // A stream leaves the set once its descriptor has been reset, so the loop ends when both have
    // reached their end.
    if (n == 0) return c;
    int timeout_ms = -1;
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        c.overran = true;
        return c;
      }
      // The cast to milliseconds rounds down, so one is added to keep poll from waking just before
      // the deadline: 1.5 ms left becomes a wait of 2. The cap of 60,000 keeps the value within an
      // int, and a longer wait just goes round the loop again.
      timeout_ms = static_cast<int>(std::min<long long>(left.count() + 1, 60'000));
    }
    int ready = ::poll(fds, static_cast<nfds_t>(n), timeout_ms);
    if (ready < 0) {
      // The time left is worked out afresh on the next round, so signals do not extend the limit.
      if (errno == EINTR) continue;
      return c;  // the child's exit status still tells how it went
    }
    for (int i = 0; i < n; ++i) {
      // Any event leads to a read, a hang-up included, because data may still be in the pipe after
      // the writer has closed it. Only a read of 0 or a real error closes the stream.
      if (!fds[i].revents) continue;
      ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
      if (got > 0) {
        which[i]->sink->append(buf, static_cast<std::size_t>(got));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        which[i]->fd->reset();
      }
    }
  }
}

// Text that ends in a newline yields a last empty line: "a\n" gives "a" and "". Callers have to
// skip empty lines themselves.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& git_repository_environment() {
  // What `git rev-parse --local-env-vars` lists.
  static const std::vector<std::string> names = {
      "GIT_ALTERNATE_OBJECT_DIRECTORIES", "GIT_CONFIG",       "GIT_CONFIG_PARAMETERS", "GIT_CONFIG_COUNT",
      "GIT_OBJECT_DIRECTORY",             "GIT_DIR",          "GIT_WORK_TREE",         "GIT_IMPLICIT_WORK_TREE",
      "GIT_GRAFT_FILE",                   "GIT_INDEX_FILE",   "GIT_NO_REPLACE_OBJECTS", "GIT_REPLACE_REF_BASE",
      "GIT_PREFIX",                       "GIT_INTERNAL_SUPER_PREFIX", "GIT_SHALLOW_FILE", "GIT_COMMON_DIR",
  };
  return names;
}

// The deadline is set only for commands that reaches_network names; others are read until both
// streams end. A command that git itself rejects is still a value with success false, and only a
// failed spawn is an error.
Result<GitCommandOutput, GitStartFailure> SystemGitRunner::run(const std::filesystem::path& folder,
                                                              const std::vector<std::string>& args) {
  process::Command command("git");
  process::add_dev_cli_environment(command);
  command.args(args).current_dir(folder);
  for (const auto& name : git_repository_environment()) command.env_remove(name);
  command.env("GIT_TERMINAL_PROMPT", "0")
      .env("GCM_INTERACTIVE", "Never")
      .env("SSH_ASKPASS_REQUIRE", "never")
      // An empty value ends git's search for a password program (core.askPass,
      // SSH_ASKPASS), which could open a dialog nobody answers.
      .env("GIT_ASKPASS", "");
  // With no input to read, git meets the end of the file at once instead of waiting for the
  // application's own stdin.
  command.set_stdin(process::Stdio::null())
      .set_stdout(process::Stdio::piped())
      .set_stderr(process::Stdio::piped());

  auto spawned = command.spawn();
  if (!spawned) {
    // The spawn error is a text, so "not found" is recognised by comparing it with the system's
    // text for ENOENT. The failure then carries no message, which run_git turns into
    // kNotInstalled.
    if (spawned.error() == process::os_error_text(ENOENT)) return err_value(GitStartFailure{});
    return err_value(GitStartFailure{spawned.error()});
  }
  auto child = std::move(spawned).value();
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (reaches_network(args)) deadline = std::chrono::steady_clock::now() + network_limit_;

  auto collected = collect(child, deadline);
  child.stdout_pipe.reset();
  child.stderr_pipe.reset();
  GitCommandOutput out;
  if (collected.overran) {
    // Git and the ssh or helper programs it started share its group.
    child.kill_group();
    (void)child.kill();
    out.timed_out = true;
  }
  auto status = child.wait();
  out.stdout = text::lossy_utf8(collected.out);
  out.stderr = text::lossy_utf8(collected.err);
  // A run stopped by the limit is no success, whatever status the wait reports.
  out.success = !out.timed_out && status && status->success();
  return out;
}

Result<GitCommandOutput> run_git(GitRunner& runner, const std::filesystem::path& folder,
                                 const std::vector<std::string>& args) {
  auto output = runner.run(folder, args);
  if (output) return std::move(output).value();
  const auto& failure = output.error();
  if (!failure.message) return err(kNotInstalled);
  return err("Git could not be started: " + *failure.message);
}

Result<std::string> verify_repository_remote(GitRunner& runner, const std::filesystem::path& folder,
                                             const std::string& expected_fingerprint) {
  auto inside = run_git(runner, folder, {"rev-parse", "--is-inside-work-tree"});
  if (!inside) return err(inside.error());
  // Exit status alone is not enough: inside a bare repository git succeeds but prints "false".
  if (!inside->success || text::trim(inside->stdout) != "true") return err(kNotWorkTree);

  auto listed = run_git(runner, folder, {"remote"});
  if (!listed) return err(listed.error());
  if (!listed->success) return err(kRemotesFailed);
  std::vector<std::string> names;
  for (const auto& line : lines(listed->stdout)) {
    auto name = text::trim(line);
    if (name.empty() || text::has_control_chars(name)) continue;
    names.emplace_back(name);
  }
  if (names.empty()) return err(kNoRemote);

  for (const auto& name : names) {
    // The "--" keeps a remote name that begins with a dash from being read as an option.
    auto url = run_git(runner, folder, {"remote", "get-url", "--", name});
    if (!url) return err(url.error());
    // One remote whose URL cannot be read does not end the search; the next may still match.
    if (!url->success) continue;
    for (const auto& line : lines(url->stdout)) {
      auto trimmed = text::trim(line);
      if (trimmed.empty()) continue;
      // Lenient parsing accepts URLs with a user name or over http, which a clone request would
      // refuse. A remote that does not parse, such as a local path, simply does not match. The
      // comparison is exact, so the expected fingerprint must already be in the folded form the
      // parser produces.
      auto reference = parse_repository_reference(trimmed, true);
      if (reference && reference->fingerprint == expected_fingerprint) return name;
    }
  }
  return err(kOtherRepository);
}

}  // namespace tarvels::repository_setup
