#pragma once
// The hidden "sync-host" window in which the web interface runs its
// background sync: created at start-up, kept running while hidden, told of
// every other window's end, and brought back when it goes away while the
// application is still in use.
#include <string>

#include "shell/shell.h"

namespace tarvels::sync_host {

inline constexpr const char* kLabel = "sync-host";
inline constexpr const char* kWindowClosedEvent = "sync-host://window-closed";

// The window's fixed settings.
WindowConfig sync_host_config();

// Creates the window unless one labelled "sync-host" exists. Failures are
// logged; start-up goes on without it.
void ensure_sync_host(shell::App& app);

// For every destroyed window (main thread), with the exit flag of the moment.
void handle_window_destroyed(shell::App& app, const std::string& label, bool exiting);

}  // namespace tarvels::sync_host
