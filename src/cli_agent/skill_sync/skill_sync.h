#pragma once
// Syncing the shipped program's built-in skills as the signed-in desktop
// user. The command is also where the native side learns the session's
// workspace and API URL, which the delegation service serves.
#include <string>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::skill_sync {

inline constexpr const char* kNoSession = "Skill sync requires an available desktop session.";

// {"ok":true,"skipped":true}
Json skipped_answer();

// The body of `sync_tarvels_skills`: the program's answer unchanged, the
// skipped answer in a development build or while another sync runs, or the
// rejection text.
Result<Json> sync_tarvels_skills(shell::App& app, const std::string& workspace, const std::string& api_url);

// `sync_tarvels_skills`.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::skill_sync
