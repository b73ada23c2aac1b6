#include "app_menu/install.h"
#include "auth_vault/auth_vault.h"
#include "cli_install/cli_install.h"
#include "cli_login_request.h"
#include "common/json.h"
#include "lib/app_relaunch.h"
#include "lib/commands.h"
#include "lib/launch_deep_links.h"
#include "sync_storage/commands.h"
#include "window_session/window_session.h"

namespace tarvels::lib {

std::shared_ptr<CommandTable> make_command_table() {
  auto t = std::make_shared<CommandTable>();
  app_menu::install_commands(*t);
  auth_vault::install_auth_commands(*t);
  window_session::install_commands(*t);
  launch_deep_links::install_commands(*t);
  app_relaunch::install_commands(*t);
  sync_storage::install_sync_storage_commands(*t);
  cli_login_request::install_cli_login_request_commands(*t);
  cli_install::install_cli_commands(*t);
  return t;
}

}  // namespace tarvels::lib
