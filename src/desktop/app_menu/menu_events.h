#pragma once
// What a click on a program item of the menu does, and to which window it
// goes: most items are commands of the web interface, forwarded to the
// workspace window the user works in; zoom, reload, paste as plain text,
// the help pages and the log file are carried out here.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_fwd.h"
#include "shell/shell.h"

namespace tarvels::platform {
class Opener;
}
namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::app_menu {

// Product pages opened by the Help menu.
inline constexpr const char* kHelpUrl = "https://tarvels.app/help";
inline constexpr const char* kReportIssueUrl = "https://tarvels.app/support/issues/new";

inline constexpr double kZoomLevels[] = {0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

bool is_workspace_window_label(std::string_view label);
// The focused workspace window, else "main" (open or not).
std::string target_workspace_window_label(shell::App& app);
// To the target window when any workspace window is open; otherwise the
// command is held and "main" opened for it.
void emit_to_target_workspace(shell::App& app, const std::string& event, const Json& payload);

// "tarvel-" and a decimal number (one leading "+" allowed) that fits 64 bits.
bool is_numbered_tarvel_id(std::string_view id);

// The factor a zoom step gives from `current`.
double zoom_step(double current, std::string_view direction);
void zoom_target_window(shell::App& app, std::string_view direction);
void paste_match_style(shell::App& app);

// The menu event handler.
void handle_menu_event(shell::App& app, const std::string& id);
void setup_menu_events(shell::App& app);

// The opener that the menu and the log file use: the one registered as
// managed state (platform::Opener), else the desktop's.
std::shared_ptr<platform::Opener> opener_for(shell::App& app);

// The popup-menu state of show_app_menu; nothing in this build registers it.
struct AppMenu {
  std::mutex mutex;
  std::shared_ptr<shell::Menu> menu;
};

// claim_pending_menu_command, zoom_workspace_window, show_app_menu.
void install_menu_event_commands(commands::CommandHandlers& table);

}  // namespace tarvels::app_menu
