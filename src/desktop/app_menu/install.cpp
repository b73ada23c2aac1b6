/*
 * Joins the menu, notification, badge and chrome modules to start-up and the command table.
 * build_and_install_menu must succeed before set_app_menu, which fetches the menu that it stored
 * in the app.
 */
#include "desktop/app_menu/install.h"

#include "desktop/app_menu/app_menu.h"
#include "desktop/app_menu/desktop_chrome.h"
#include "desktop/app_menu/menu_events.h"
#include "shell/commands.h"
#include "desktop/app_badge/badge.h"
#include "desktop/desktop_notifications/desktop_notifications.h"

namespace tarvels::app_menu {
namespace {

// The built menu until it is shown.
struct BuiltMenu {
  // Wrapped in its own type so that try_state can find it. set_app_menu leaves it registered.
  std::shared_ptr<shell::Menu> menu;
};

}  // namespace

void install_commands(commands::CommandHandlers& table) {
  install_menu_state_command(table);
  install_menu_event_commands(table);
  platform::install_notification_commands(table);
  app_badge::install_badge_commands(table);
  desktop_chrome::install_chrome_commands(table);
}

Status build_and_install_menu(shell::App& app) {
  auto menu = build_menu(app);
  if (!menu) return err(menu.error());
  app.manage(std::make_shared<BuiltMenu>(BuiltMenu{*menu}));
  // Reached only after a successful build, so a failed one installs no event handler.
  setup_menu_events(app);
  return {};
}

Status set_app_menu(shell::App& app) {
  auto built = app.try_state<BuiltMenu>();
  if (!built) return err("the application menu was not built");
  return app.set_menu(built->menu);
}

}  // namespace tarvels::app_menu
