#pragma once
// The AI tools commands of the command table.
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::ai_tools {

// get_ai_tools_status, open_ai_tool_url, send_workstream_to_ai_tool and
// the three Codex hook commands. open_ai_tool_url and the hand-off open
// their links through the `platform::Opener` the application manages.
void install_ai_tools_commands(commands::CommandHandlers& table);

}  // namespace tarvels::ai_tools
