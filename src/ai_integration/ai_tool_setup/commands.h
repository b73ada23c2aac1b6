#pragma once
// The connection set-up commands of the command table.
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::ai_tool_setup {

// detect_ai_mcp_apps, restart_ai_mcp_app, inspect_ai_tool_setup,
// run_ai_tool_setup and cancel_ai_tool_setup. The restart asks the app to
// quit and opens it again through the `platform::AppScripting` and
// `platform::AppLauncher` the application manages (the Linux ones when it
// manages none).
void install_ai_tool_setup_commands(commands::CommandHandlers& table);

}  // namespace tarvels::ai_tool_setup
