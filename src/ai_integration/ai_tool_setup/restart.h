#pragma once
// Restarting the Claude desktop app after its connection changed, so that
// it loads the new configuration: the app is asked to quit, then opened
// again by the path of its bundle.
#include <string>

#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::platform {
class AppScripting;
class AppLauncher;
}  // namespace tarvels::platform

namespace tarvels::ai_tool_setup {

inline constexpr const char* kRestartUnavailable =
    "Restart is unavailable for this app. Restart it after saving your work.";
inline constexpr const char* kRestartFailed = "Could not restart Claude Desktop";

// The message for the user, or the error text. Blocks for the length of
// two child runs.
Result<std::string> restart_claude(platform::AppScripting& scripting, platform::AppLauncher& launcher);

// With the scripting and launcher layers the application manages, else the
// Linux ones.
Result<std::string> restart_claude(const shell::App& app);

}  // namespace tarvels::ai_tool_setup
