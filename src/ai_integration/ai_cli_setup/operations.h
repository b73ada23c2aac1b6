#pragma once
// The watched set-up operations of the AI command-line programs: a registry
// of operations under identifiers that the web interface chooses, at most
// one running at a time, each running its planned command under the
// supervised runner while its output lines (install, update) or its sign-in
// page (sign-in) are collected, and ending with a verdict and a request to
// the background runner to check its tools again.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ai_integration/ai_cli_setup/probe.h"
#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "common/json_fwd.h"
#include "common/poison_lock.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_cli_setup {

inline constexpr const char* kAnotherRunning = "Another install or sign-in is running. Finish or cancel it first.";
inline constexpr const char* kNoCommand = "Tarvels has no command for this on this computer.";

inline constexpr std::size_t kKeptLines = 200;
inline constexpr std::size_t kLineBytes = 4096;
inline constexpr std::size_t kSignInTextBytes = 2048;

struct Progress {
  std::string status = "running";
  std::deque<std::string> lines;
  // The line being collected, as bytes.
  std::string partial;
  std::optional<std::string> sign_in_url;
  std::optional<std::string> message;
  std::optional<std::uint64_t> ended_at_ms;
};

struct SetupSnapshot {
  std::string status;
  std::vector<std::string> lines;
  std::optional<std::string> sign_in_url;
  std::optional<std::string> message;
  std::optional<std::uint64_t> ended_at_ms;
};

// {"status","lines","signInUrl","message","endedAtMs"}, nulls included.
Json to_json(const SetupSnapshot& snapshot);

struct Operation {
  Operation(std::uint64_t seq, SetupTool tool, SetupStep step);
  const std::uint64_t seq;
  const SetupTool tool;
  const SetupStep step;
  const ai_tool_setup_process::CancelFlag cancel;
  PoisonLock<Progress> progress;
};

using Registry = std::unordered_map<std::string, std::shared_ptr<Operation>>;

// Process-wide; never destroyed, since a worker may still finish while the
// process ends.
extern PoisonLock<Registry>& OPERATIONS;
extern std::atomic<std::uint64_t> NEXT_SEQ;

// With the registry's lock held: refuses while any operation runs (or its
// state is unknown); otherwise the operation replaces the finished one of
// its tool and any under the same identifier.
// Stops every running operation's program: the application is quitting,
// and its blocking pool waits for them.
void cancel_all_operations();

std::optional<std::string> admit(Registry& registry, const std::string& id, std::shared_ptr<Operation> operation);

ai_tool_setup_process::ChunkCallback install_tap(std::shared_ptr<Operation> operation);
ai_tool_setup_process::ChunkCallback sign_in_tap(std::shared_ptr<Operation> operation);

using Outcome = Result<ai_tool_setup_process::BoundedOutput>;
void finish(Operation& operation, SetupStep step, const Outcome& outcome);
std::optional<SetupSnapshot> snapshot(Operation& operation);

// Leaves the background runner a "check-tools" request; failures are
// logged only.
void request_beat(shell::App& app);

struct StepTimeouts {
  std::chrono::milliseconds install_or_update = std::chrono::seconds(900);
  std::chrono::milliseconds sign_in = std::chrono::seconds(600);
};

// What one operation's run depends on, so that tests can say what is
// installed and see the runner's request.
struct WorkerDeps {
  std::function<ProbeResult(SetupTool)> probe;
  std::function<void()> beat;
  StepTimeouts timeouts;
};

// Plans and runs the operation's command; the runner's answer.
Outcome run_step(const std::shared_ptr<Operation>& operation, const ProbeResult& probed, const StepTimeouts& timeouts);
// The whole operation: probe, plan, run, verdict, runner request.
void run_operation(const std::shared_ptr<Operation>& operation, const WorkerDeps& deps);
// The operation with this computer's probe and the application's runner.
void setup_worker(shell::App& app, const std::shared_ptr<Operation>& operation);

}  // namespace tarvels::ai_cli_setup
