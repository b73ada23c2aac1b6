#pragma once
// What start-up and the command table take from the menu, notification,
// badge and window-chrome modules.
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::app_menu {

// The handlers of the menu, notification, badge, chrome, idle and log-file
// commands (show_app_menu included).
void install_commands(commands::CommandHandlers& table);

// Start-up: builds the menu, registers its state and installs the menu
// event handler; the menu is shown by `set_app_menu`.
Status build_and_install_menu(shell::App& app);
// Makes the built menu the application menu.
Status set_app_menu(shell::App& app);

}  // namespace tarvels::app_menu
