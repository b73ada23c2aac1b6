/*
 * Runs a child program under a time limit, a cancel flag and output caps, and turns setup output
 * into a message for the user. The three run functions build a command and hand it to supervise,
 * which owns the child until its end. It captures both outputs, polls for the exit, asks the child
 * to stop before killing it, and leaves through clean_up once the child was spawned. cli_error
 * stands apart and works on text alone.
 */
#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"

#include <sys/wait.h>

#include <cerrno>
#include <thread>

namespace tarvels::ai_tool_setup_process {

namespace {

using Clock = std::chrono::steady_clock;

process::Command build(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<EnvPair>& env, const std::optional<std::filesystem::path>& cwd) {
  process::Command command(program);
  process::add_dev_cli_environment(command);
  command.args(args);
  command.envs(env);
  if (cwd) command.current_dir(*cwd);
  return command;
}

// The end of every started run: nothing of the child's group outlives it,
// no pipe stays open, and the child is reaped once its group is dead.
void clean_up(process::Child& child) {
  child.kill_group();
  child.stdin_pipe.reset();
  child.stdout_pipe.reset();
  child.stderr_pipe.reset();
  if (auto reaped = child.try_wait(); reaped && *reaped) return;
  // Not dead yet after SIGKILL (a process stuck in the kernel): reap it when
  // it goes, so that it does not stay behind as a zombie.
  try {
    // The id is copied because the child object may be gone by the time this thread runs. If no
    // thread can be started the run's result still stands, so the exception is swallowed.
    std::thread([pid = child.id()] {
      int status;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
  }
}

}  // namespace

// Errors mean that the run could not be started, checked or stopped. A child that ends after a
// timeout or a cancel during the run still gives a result with its output, and timed_out is set
// for the timeout; kCancelled is answered just for a cancel seen before the start.
Result<BoundedOutput> supervise(process::Command command, const CancelFlag& cancel, const RunLimits& limits,
                                std::size_t stdout_cap, std::size_t stderr_cap, ChunkCallback callback,
                                CleanupMode cleanup) {
  if (cancel && cancel->load()) return err(kCancelled);

  command.set_stdin(process::Stdio::piped());
  command.set_stdout(process::Stdio::piped());
  command.set_stderr(process::Stdio::piped());
  auto spawned = command.spawn();
  if (!spawned) return err(kStartFailed);
  process::Child child = std::move(spawned).value();

  if (!child.stdout_pipe || !child.stderr_pipe) {
    clean_up(child);
    return err(kOutputUnavailable);
  }
  Capture out, errs;
  // The run must not go on without both readers.
  if (!out.start(std::move(child.stdout_pipe), stdout_cap, callback) ||
      !errs.start(std::move(child.stderr_pipe), stderr_cap, callback)) {
    clean_up(child);
    return err(kOutputUnavailable);
  }

  const auto start = Clock::now();
  bool timed_out = false;
  std::optional<Clock::time_point> stop_requested;
  // A placeholder, overwritten before the loop is left by its break.
  process::ExitStatus status = process::ExitStatus::exited_with(0);
  for (;;) {
    auto now = Clock::now();
    if (now - start > limits.timeout) timed_out = true;
    if ((cancel && cancel->load()) || timed_out) {
      if (!stop_requested) {
        // Asks once and notes the time, from which the later steps are measured. A failed write
        // does not matter, since the kill follows anyway.
        if (child.stdin_pipe) (void)process::write_all(child.stdin_pipe.get(), "cancel\n");
        stop_requested = now;
      }
      auto since = now - *stop_requested;
      // With kill_after at 5 seconds and drain at 2, the child is asked at 0, killed on each poll
      // past 5, and given up past 7 with kDidNotStop and no output.
      if (since > limits.stop.kill_after) {
        child.kill_group();
        (void)child.kill();
      }
      if (since > limits.stop.kill_after + limits.stop.drain) {
        clean_up(child);
        return err(kDidNotStop);
      }
    }
    // Looked at without reaping: while the child is a zombie its id, and so
    // its group id, cannot be given to another process, so the kills below
    // reach only what this run started.
    auto exited = child.peek_exit();
    if (!exited) {
      clean_up(child);
      return err(kCheckFailed);
    }
    if (*exited) {
      status = **exited;
      break;
    }
    std::this_thread::sleep_for(limits.stop.poll);
  }

  // Both readers share this one deadline, so the second gets what the first left of it.
  auto deadline = Clock::now() + limits.stop.drain;
  bool out_done = out.finished(deadline);
  bool err_done = errs.finished(deadline);
  bool finished = out_done && err_done;
  if (!finished) {
    // Something left in the group still holds a pipe open.
    child.kill_group();
    // The kill gets a fresh drain period to take effect. If a reader is still not done, the output
    // so far is returned with finished set to false.
    deadline = Clock::now() + limits.stop.drain;
    bool a = out.finished(deadline);
    bool b = errs.finished(deadline);
    finished = a && b;
  }
  // In this mode what is left of the group dies before the texts are collected; otherwise clean_up
  // ends it afterwards.
  if (cleanup == CleanupMode::BeforeOutput) child.kill_group();

  BoundedOutput result;
  result.stdout_text = out.text();
  result.stderr_text = errs.text();
  result.stdout_truncated = out.truncated();
  result.stderr_truncated = errs.truncated();
  result.success = status.success();
  result.timed_out = timed_out;
  result.finished = finished;
  // The child was only peeked at so far, so this is where it is reaped, after the last use of its
  // group id.
  clean_up(child);
  return result;
}

Result<Output> run(const std::string& program, const std::vector<std::string>& args, const CancelFlag& cancel,
                   const RunLimits& limits) {
  auto r = supervise(build(program, args, {}, std::nullopt), cancel, limits, kRunCap, kRunCap, nullptr);
  if (!r) return err(std::move(r).error());
  Output o;
  o.stdout_text = std::move(r->stdout_text);
  o.stderr_text = std::move(r->stderr_text);
  // Folds three conditions into one: a child that exits with 0 after a timeout, or whose output
  // was not read to its end, counts as failed.
  o.success = r->success && !r->timed_out && r->finished;
  return o;
}

Result<BoundedOutput> run_invocation(const ProcessInvocation& invocation, const CancelFlag& cancel,
                                     const StopTimings& stop) {
  return supervise(build(invocation.program, invocation.args, invocation.env, invocation.cwd), cancel,
                   RunLimits{invocation.timeout, stop}, invocation.stdout_cap, invocation.stderr_cap, nullptr);
}

Result<BoundedOutput> run_streamed(const ProcessInvocation& invocation, ChunkCallback callback,
                                   const CancelFlag& cancel, CleanupMode cleanup, const StopTimings& stop) {
  // The one callback is handed to both readers, so it gets chunks of standard output and of
  // standard error.
  return supervise(build(invocation.program, invocation.args, invocation.env, invocation.cwd), cancel,
                   RunLimits{invocation.timeout, stop}, invocation.stdout_cap, invocation.stderr_cap,
                   std::move(callback), cleanup);
}

// Picks a message by the phrases found in the text and adds a support reference when a well-formed
// one follows. Phrases are matched case-sensitively.
std::string cli_error(std::string_view text) {
  struct Row {
    std::vector<std::string_view> phrases;
    const char* message;
  };
  static const Row rows[] = {
      {{"secure credential store"},
       "Unlock macOS Keychain or Windows Credential Manager, then try Connect again. Reinstall Tarvels if its "
       "secure-store module is unavailable."},
      {{"different Tarvels account"},
       "The browser authorized a different Tarvels account. Switch to this account in your browser and try "
       "Connect again."},
      {{"invalid JSON", "invalid TOML", "must contain a JSON object", "mcpServers setting"},
       "This app's configuration file has invalid settings. Repair it, then try Connect again."},
      {{"Could not read"},
       "Tarvels could not read this app's configuration. Check its file permissions, then try Connect again."},
      {{"cancelled"}, "Connection cancelled. Your existing connections were kept."},
  };
  std::string message = "Connection setup did not finish. Try again or use the connection diagnostics below.";
  bool matched = false;
  // The first matching row wins, so order matters: a text with both "invalid JSON" and "Could not
  // read" gets the message about invalid settings.
  for (const auto& row : rows) {
    for (auto phrase : row.phrases) {
      if (text.find(phrase) != std::string_view::npos) {
        message = row.message;
        matched = true;
        break;
      }
    }
    if (matched) break;
  }

  constexpr std::string_view kReference = "Reference: ";
  auto at = text.find(kReference);
  if (at == std::string_view::npos) return message;
  auto piece = text.substr(at + kReference.size());
  // Cut at the next marker, so that a short first reference is not filled up from a second. In
  // "Reference: ab Reference: ..." the piece is "ab ", too short, and the plain message is
  // returned.
  piece = piece.substr(0, piece.find(kReference));
  // The reference is ASCII, so 36 characters are 36 bytes; a multi-byte
  // character among them fails the digit test either way.
  if (piece.size() < 36) return message;
  auto reference = piece.substr(0, 36);
  for (char c : reference) {
    // Checks the characters and not where the hyphens stand. One other character drops the whole
    // reference and keeps the message.
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
    if (!hex) return message;
  }
  return message + " Support reference: " + std::string(reference);
}

}  // namespace tarvels::ai_tool_setup_process
