#pragma once
// The agent device record that the shipped program prints for
// `agent device --json`: where the background runner keeps its mailbox,
// journal and serve locks and where it installed the AI tools' programs.
// Kept once per process; callers say how old a record they accept.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::agent_pane_device {

// The record as the program answered it (envelope member `ok` included).
using AgentPaneDevice = Json;
using MaxAge = std::optional<std::chrono::nanoseconds>;

inline constexpr std::chrono::seconds kFreshAge{60};

// The cached record when one is there and younger than `max_age` (any age
// without one); otherwise the program runs and its answer replaces the
// cache. A failed run answers its error text and leaves the cache alone.
Result<AgentPaneDevice> read_device(const shell::App& app, MaxAge max_age);
// The same for a program path already resolved, on `clock`.
Result<AgentPaneDevice> read_device_from(const std::optional<std::filesystem::path>& program, MaxAge max_age,
                                         const Clock& clock);

// Empties the cache, so that the next reader asks the program again
// (after the program signed in as someone else).
void forget_device();

// The program the runner installed for `tool` ("codex", "claude") when the
// record younger than a minute names an existing regular file (links
// followed); the path as recorded.
std::optional<std::filesystem::path> runner_tool_install(const shell::App& app, const std::string& tool);
std::optional<std::filesystem::path> runner_tool_install_from(const std::optional<std::filesystem::path>& program,
                                                              const std::string& tool, const Clock& clock);

// "roots", "context", "--json".
std::vector<std::string> agent_context_args();

// `agent_pane_device` and `tarvels_agent_context`.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::agent_pane_device
