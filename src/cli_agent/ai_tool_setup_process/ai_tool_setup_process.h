#pragma once
// The supervised child-process runner of the folder set-up runs and of the
// AI tools work: one child per run, in a process group of its own, both
// output streams read into capped buffers on two reader threads, a
// cooperative stop ("cancel\n" on the child's standard input) when the caller
// cancels or the time-out passes, and a kill of the whole group when the
// child does not stop in time. The runner blocks; asynchronous callers run it
// on the blocking pool.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_agent/ai_tool_setup_process/capture.h"
#include "common/process.h"
#include "common/result.h"

namespace tarvels::ai_tool_setup_process {

using std::chrono::milliseconds;

// Set by the caller, from any thread, to ask the run to stop.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;
inline CancelFlag new_cancel_flag() { return std::make_shared<std::atomic<bool>>(false); }

struct ProcessInvocation {
  std::optional<std::filesystem::path> cwd;
  std::string program;
  std::vector<std::string> args;
  std::vector<EnvPair> env;
  std::size_t stdout_cap = 0;
  std::size_t stderr_cap = 0;
  milliseconds timeout{0};
};

// The waits after a stop request: until the group is killed, and for the
// readers after the child exited (also the margin after the kill before the
// run is given up). `poll` is the pass of the supervision loop.
struct StopTimings {
  milliseconds kill_after;
  milliseconds drain;
  milliseconds poll{100};
};

struct RunLimits {
  milliseconds timeout;
  StopTimings stop;
};

inline constexpr StopTimings kRunStop{std::chrono::seconds(20), std::chrono::seconds(2)};
inline constexpr StopTimings kInvocationStop{std::chrono::seconds(10), std::chrono::seconds(2)};
inline constexpr StopTimings kStreamedStop{std::chrono::seconds(2), std::chrono::seconds(2)};
inline constexpr RunLimits kRunLimits{std::chrono::seconds(210), kRunStop};
inline constexpr std::size_t kRunCap = 65536;

struct BoundedOutput {
  std::string stdout_text;
  std::string stderr_text;
  // Exited normally with code 0.
  bool success = false;
  // The time-out passed while the child ran.
  bool timed_out = false;
  // Both readers reported the end of their stream in time.
  bool finished = false;
  bool stdout_truncated = false;
  bool stderr_truncated = false;
};

struct Output {
  std::string stdout_text;
  std::string stderr_text;
  // Exit code 0, no time-out and both readers finished.
  bool success = false;
};

// When the group is killed after the child's exit: at the very end, or
// already before the output texts are taken (the sign-in steps, whose
// helpers must not add to the output once the child is gone).
enum class CleanupMode : int { AtEnd = 0, BeforeOutput = 2 };

inline constexpr const char* kCancelled = "cancelled";
inline constexpr const char* kStartFailed = "Could not start the assistant command. Check that the app is installed.";
inline constexpr const char* kOutputUnavailable = "Command output unavailable";
inline constexpr const char* kCheckFailed = "Could not check the assistant command";
inline constexpr const char* kDidNotStop =
    "The assistant command did not stop in time. Retry after restarting the assistant.";

// The common core. The command is prepared by the caller (program,
// arguments, environment, working folder); its standard streams are set here.
Result<BoundedOutput> supervise(process::Command command, const CancelFlag& cancel, const RunLimits& limits,
                                std::size_t stdout_cap, std::size_t stderr_cap, ChunkCallback callback,
                                CleanupMode cleanup = CleanupMode::AtEnd);

// 210 s, then 20 s to the kill; 65,536 bytes of each stream; the
// application's own environment (plus the development pairs) and folder.
Result<Output> run(const std::string& program, const std::vector<std::string>& args, const CancelFlag& cancel,
                   const RunLimits& limits = kRunLimits);

// The invocation's time-out and caps, 10 s to the kill.
Result<BoundedOutput> run_invocation(const ProcessInvocation& invocation, const CancelFlag& cancel,
                                     const StopTimings& stop = kInvocationStop);

// The invocation's time-out and caps, 2 s to the kill; every chunk of both
// streams goes to the one callback (caps of 0 leave the output to it).
Result<BoundedOutput> run_streamed(const ProcessInvocation& invocation, ChunkCallback callback,
                                   const CancelFlag& cancel, CleanupMode cleanup = CleanupMode::AtEnd,
                                   const StopTimings& stop = kStreamedStop);

// The message for the user of an error text of the companion program's
// AI-app connection set-up, with its support reference when it has one.
std::string cli_error(std::string_view text);

}  // namespace tarvels::ai_tool_setup_process
