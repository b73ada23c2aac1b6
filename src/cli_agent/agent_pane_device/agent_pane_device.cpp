/*
 * Asks the bundled command-line program for its device record and keeps the last good answer in a
 * process-wide cache. read_device_from is the core: it returns the cached record if it is young
 * enough, and otherwise runs the program and stores the answer. The tool lookup and the
 * agent_pane_device command build on it, while tarvels_agent_context runs the program without this
 * cache. A mutex guards the cache but is not held while the program runs.
 */
#include "cli_agent/agent_pane_device/agent_pane_device.h"

#include <sys/stat.h>

#include <mutex>

#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/commands.h"
#include "cli_agent/pane_mailbox/pane_mailbox.h"
#include "shell/shell.h"

namespace tarvels::agent_pane_device {

namespace stdfs = std::filesystem;

namespace {

// `stored` is a steady time, so changes to the wall clock do not alter a record's age.
struct Cached {
  std::chrono::steady_clock::time_point stored;
  Json record;
};

// Never destroyed: the supervisor thread may still read it while the
// process ends.
struct DeviceCache {
  std::mutex mutex;
  std::optional<Cached> value;
};
DeviceCache& DEVICE() {
  static auto* cache = new DeviceCache();
  return *cache;
}

}  // namespace

// Without a `max_age` a cached record of any age will do; with one, a record exactly that old is
// already read again. Failures are returned but not cached, so the next call tries again.
Result<AgentPaneDevice> read_device_from(const std::optional<stdfs::path>& program, MaxAge max_age,
                                         const Clock& clock) {
  {
    // The inner block releases the lock before the slow program run. Two callers that both miss
    // may therefore both run it, and the later one to store wins.
    std::lock_guard l(DEVICE().mutex);
    auto& cached = DEVICE().value;
    if (cached && (!max_age || clock.steady_now() - cached->stored < *max_age)) return cached->record;
  }
  auto answer = bundled_cli::run_cli_json_at(program, {"agent", "device", "--json"}, {}, std::nullopt);
  if (!answer) return answer;
  // Taken after the run, so the age counts from the answer and not from the request.
  auto stored = clock.steady_now();
  std::lock_guard l(DEVICE().mutex);
  DEVICE().value = Cached{stored, *answer};
  return answer;
}

Result<AgentPaneDevice> read_device(const shell::App& app, MaxAge max_age) {
  return read_device_from(bundled_cli::resolve_cli_binary(app), max_age, *system_clock());
}

void forget_device() {
  std::lock_guard l(DEVICE().mutex);
  DEVICE().value.reset();
}

// Yields nothing for any failure along the way, so the caller cannot tell a failed read from a
// tool that is not installed.
std::optional<stdfs::path> runner_tool_install_from(const std::optional<stdfs::path>& program,
                                                    const std::string& tool, const Clock& clock) {
  auto record = read_device_from(program, kFreshAge, clock);
  if (!record) return std::nullopt;
  auto installs = record->find("toolInstalls");
  if (installs == record->end() || !installs->is_object()) return std::nullopt;
  auto path = pane_mailbox::absolute_member(*installs, tool.c_str());
  if (!path) return std::nullopt;
  struct stat st;
  // The record can be older than the state of the disk, so the file is checked now. stat follows
  // symbolic links, so a link to a regular file counts.
  if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return path;
}

std::optional<stdfs::path> runner_tool_install(const shell::App& app, const std::string& tool) {
  return runner_tool_install_from(bundled_cli::resolve_cli_binary(app), tool, *system_clock());
}

std::vector<std::string> agent_context_args() { return {"roots", "context", "--json"}; }

void install_commands(commands::CommandHandlers& table) {
  table.set_handler("agent_pane_device", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto program = bundled_cli::resolve_cli_binary(call.app());
    auto done = call.app()
                    .runtime()
                    .spawn_blocking<Json>("Bundled CLI",
                                          [program] { return read_device_from(program, std::nullopt, *system_clock()); })
                    .get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
  table.set_handler("tarvels_agent_context", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto done = bundled_cli::run_bundled_cli_json_async(call.app(), agent_context_args(), {}, std::nullopt).get();
    if (!done) return commands::reject(done.error());
    return *done;
  });
}

}  // namespace tarvels::agent_pane_device
