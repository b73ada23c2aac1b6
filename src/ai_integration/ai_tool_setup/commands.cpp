/*
 * Connects the connection set-up commands of the web interface to the functions that do the work.
 * Each handler reads its named arguments from the call and turns the result into JSON or a
 * rejection with the error's text. Detection and restart go through the blocking pool, while the
 * other handlers call their functions directly.
 */
#include "ai_integration/ai_tool_setup/commands.h"

#include "ai_integration/ai_tool_setup/blocking.h"
#include "ai_integration/ai_tool_setup/detect.h"
#include "ai_integration/ai_tool_setup/restart.h"
#include "ai_integration/ai_tool_setup/setup.h"
#include "common/json.h"
#include "shell/commands.h"

namespace tarvels::ai_tool_setup {

namespace {

// Shared by inspection and the set-up run, which both give a SetupResult.
commands::CommandResult answer(Result<SetupResult> outcome) {
  if (!outcome) return commands::reject(std::move(outcome).error());
  return to_json(*outcome);
}

}  // namespace

void install_ai_tool_setup_commands(commands::CommandHandlers& t) {
  t.set_handler("detect_ai_mcp_apps", [](const commands::CommandCall& call) -> commands::CommandResult {
    auto& app = call.app();
    auto apps = on_blocking_pool<std::vector<InstalledMcpApp>>(
        app, "App detection was unavailable",
        [&app]() -> Result<std::vector<InstalledMcpApp>> { return detect_installed_apps(app); });
    if (!apps) return commands::reject(std::move(apps).error());
    return to_json(*apps);
  });

  t.set_handler("restart_ai_mcp_app", [](const commands::CommandCall& call) -> commands::CommandResult {
    // Only this app can be restarted; other names are refused before any work is queued.
    if (call.text("tool") != "claude-desktop") return commands::reject(kRestartUnavailable);
    auto& app = call.app();
    auto message = on_blocking_pool<std::string>(app, kRestartFailed, [&app] { return restart_claude(app); });
    if (!message) return commands::reject(std::move(message).error());
    return Json(*message);
  });

  t.set_handler("inspect_ai_tool_setup", [](const commands::CommandCall& call) -> commands::CommandResult {
    SetupRequest request{call.text("tool"), call.text("mcpUrl"), call.text("accountId"), call.text("userId")};
    return answer(inspect_ai_tool_setup(call.app(), request));
  });

  t.set_handler("run_ai_tool_setup", [](const commands::CommandCall& call) -> commands::CommandResult {
    SetupRequest request{call.text("tool"), call.text("mcpUrl"), call.text("accountId"), call.text("userId"),
                         call.boolean("replace")};
    // The operation identifier comes from the caller, which passes the same one to
    // cancel_ai_tool_setup to name this run.
    return answer(run_ai_tool_setup(call.app(), request, call.text("operationId"), call.text("action")));
  });

  t.set_handler("cancel_ai_tool_setup", [](const commands::CommandCall& call) -> commands::CommandResult {
    // The reply is null in every case, so it doesn't tell whether a run was stopped.
    cancel_ai_tool_setup(call.text("operationId"));
    return Json(nullptr);
  });
}

}  // namespace tarvels::ai_tool_setup
