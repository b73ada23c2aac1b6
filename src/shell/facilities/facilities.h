#pragma once
// The facilities whose commands pages call as "plugin:<key>|<command>". The
// permission table has already let a call through when a facility sees it;
// granted commands that this build does not carry are refused with
// "plugin:<key>|<command> is not available in this build".
#include <memory>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace tarvels::platform {
class Opener;
}

namespace tarvels::shell::facilities {

class DeepLinkState;

// Registered facilities (each keeps the registration name and key word of
// the placeholder it replaces).
std::unique_ptr<Plugin> make_store_facility();                                       // "store", key "store"
// A null opener is the desktop's (xdg-open).
std::unique_ptr<Plugin> make_opener_facility(std::shared_ptr<platform::Opener> opener);  // "opener"
std::unique_ptr<Plugin> make_notification_facility();                                // "notification"
// Registers `state` (a fresh one when null) as managed state at set-up.
std::unique_ptr<Plugin> make_deep_link_facility(std::shared_ptr<DeepLinkState> state = nullptr);  // "deep-link"
std::unique_ptr<Plugin> make_dialog_facility();             // "dialog"
std::unique_ptr<Plugin> make_window_decoration_facility();  // "window-decoration", key "decoration"

// The "log" command of the log facility: answers false for any other name.
bool handle_log_command(App& app, std::string_view command, const Invoke& invoke);

// The shell's own command groups: app, event, window, webview, and image,
// menu, path, resources and tray (whose commands all answer the refusal).
std::vector<std::unique_ptr<Plugin>> make_core_facilities();

}  // namespace tarvels::shell::facilities
