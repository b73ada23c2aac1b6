/*
 * Builds the table of commands and their handlers. make_command_table creates one table and passes
 * it by reference to each feature module's installer, so a module registers its own commands in
 * its own code, and the filled table comes back as a shared pointer. The single handler defined
 * here, show_app_menu, looks up a state and answers null.
 */
#include "auth_vault/auth_vault.h"
#include "cli_login_request.h"
#include "coding_folder_health/coding_folder_health.h"
#include "common/json.h"
#include "lib/app_relaunch.h"
#include "lib/commands.h"
#include "lib/launch_deep_links.h"
#include "repository_setup/repository_setup.h"
#include "setup_folders/setup_folders.h"
#include "sync_storage/commands.h"
#include "window_session/window_session.h"

namespace tarvels::lib {
namespace {

// The popup-menu state that show_app_menu works on. Start-up never
// registers it, so the command answers null without showing anything.
struct AppMenu {};

void install_shell_handlers(CommandTable& t) {
  t.set_handler("show_app_menu", [](const CommandCall& call) -> CommandResult {
    (void)call.app().try_state<AppMenu>();
    // Null is the answer whether or not a state was found, because the lookup's result is
    // discarded.
    return Json(nullptr);
  });
}

}  // namespace

std::shared_ptr<CommandTable> make_command_table() {
  auto t = std::make_shared<CommandTable>();
  install_shell_handlers(*t);
  auth_vault::install_auth_commands(*t);
  window_session::install_commands(*t);
  launch_deep_links::install_commands(*t);
  app_relaunch::install_commands(*t);
  sync_storage::install_sync_storage_commands(*t);
  cli_login_request::install_cli_login_request_commands(*t);
  repository_setup::install_repository_commands(*t);
  coding_folder_health::install_coding_folder_health_commands(*t);
  setup_folders::install_setup_folder_commands(*t);
  return t;
}

}  // namespace tarvels::lib
