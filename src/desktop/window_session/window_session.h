#pragma once
// Window sessions: which windows were open, on which route and for which
// workspace, kept so that the web interface can reopen them at the next
// launch. A window destroyed while the application runs is forgotten; the
// windows that quitting destroys stay remembered.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::window_session {

// Set by the window-session hook when an exit is requested; never cleared.
extern std::atomic<bool> APP_EXITING;

enum class DesktopWindowSessionRole { Workspace, Settings, AccountPortal };

struct DesktopWindowSessionEntry {
  std::string label;
  DesktopWindowSessionRole role = DesktopWindowSessionRole::Workspace;
  std::string route;
  std::string workspace;
  std::optional<std::string> title;

  bool is_valid() const;
  // Fields in the order label, role, route, workspace, title (null when none).
  Json to_json() const;
  // Reads the four required fields and the optional title; other keys are
  // ignored. The error is worded as the command bridge words a bad record.
  static Result<DesktopWindowSessionEntry> from_json(const Json& value);
};

inline constexpr const char* kStoreFile = "tarvels-window-session.json";
inline constexpr const char* kStoreKey = "windows";
inline constexpr std::size_t kMaxEntries = 35;

// The remembered list, each entry valid, at most 35; a stored list that
// needed cleaning is written back cleaned.
Result<std::vector<DesktopWindowSessionEntry>> valid_entries(shell::App& app);
Status write_entries(shell::App& app, const std::vector<DesktopWindowSessionEntry>& entries);
Status forget_entry(shell::App& app, const std::string& label);

// From the window-event handler.
void note_close_requested(const std::string& label);
void forget_destroyed_window(shell::App& app, const std::string& label);
// The same, for the application that the lifecycle plugin serves (the
// window-event hook of start-up passes the label only).
void forget_destroyed_window(const std::string& label);

// "window-session-lifecycle": marks the process as exiting when an exit is
// requested (never prevented, never reset).
std::unique_ptr<shell::Plugin> lifecycle_plugin();

// The four desktop_window_session_* commands.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::window_session
