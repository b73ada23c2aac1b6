#pragma once
// Small native services of the windows: the title-bar chrome, the process
// activity, the computer's idle time and the web interface's log file.
#include <cstdint>
#include <string>

#include "common/json_fwd.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::desktop_chrome {

inline constexpr double kTrafficLightInsetX = 14.0;
inline constexpr double kTrafficLightInsetY = 18.0;
inline constexpr const char* kWebviewLogFile = "webview.log";

// Linux windows have no traffic-light buttons; the inset always succeeds.
Status inset_traffic_lights(shell::App& app, shell::Window& window, double x, double y);
void apply_window_chrome(shell::App& app, const std::string& label);

// Linux has no process activity to declare. Nothing here ever keeps the
// computer from sleeping.
Status begin_realtime_activity(shell::App& app);

struct SystemIdleState {
  bool supported = false;
  std::uint64_t idle_ms = 0;
  std::uint64_t sampled_at_ms = 0;
  Json to_json() const;
};
SystemIdleState get_system_idle_state(shell::App& app);

// Creates "webview.log" in the log folder when missing (folder 0700, file
// 0600), then opens it with the desktop's default application.
Status open_app_log_file_impl(shell::App& app);

// apply_window_chrome, get_system_idle_state, open_app_log_file.
void install_chrome_commands(commands::CommandHandlers& table);

}  // namespace tarvels::desktop_chrome
