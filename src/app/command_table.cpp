/*
 * Builds the one table through which calls from the web interface reach their subsystems.
 * make_command_table starts with an empty CommandTable and hands it by reference to the install
 * function of one subsystem after another, which puts its handlers in. CommandTable::dispatch
 * later looks up each call's name among those handlers.
 */
#include "cli_agent/agent_pane_device/agent_pane_device.h"
#include "cli_agent/agent_serve/agent_serve.h"
#include "ai_integration/ai_cli_setup/commands.h"
#include "ai_integration/ai_tool_setup/commands.h"
#include "ai_integration/ai_tools/commands.h"
#include "desktop/app_menu/install.h"
#include "credentials/auth_vault/auth_vault.h"
#include "credentials/cli_desktop_sign_in/cli_desktop_sign_in.h"
#include "cli_agent/cli_install/cli_install.h"
#include "credentials/cli_desktop_sign_in/cli_login_request.h"
#include "tarvel_folders/coding_folder_health/coding_folder_health.h"
#include "common/json.h"
#include "cli_agent/launch_agent/launch_agent.h"
#include "desktop/app_relaunch/app_relaunch.h"
#include "app/commands.h"
#include "desktop/launch_deep_links/launch_deep_links.h"
#include "tarvel_folders/repository_setup/repository_setup.h"
#include "tarvel_folders/setup_folders/setup_folders.h"
#include "cli_agent/skill_sync/skill_sync.h"
#include "credentials/sync_storage/commands.h"
#include "tarvel_folders/tarvels_roots/tarvels_roots.h"
#include "desktop/window_session/window_session.h"

namespace tarvels::commands {

// The result is shared because the application's invoke callback keeps a copy of the pointer, and
// queued calls reach the table through a plain `this`. A subsystem without a line here breaks
// neither the build nor start-up: dispatch still finds its rows by name, checks their arguments
// and then answers that the command is not available in this build.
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
  cli_desktop_sign_in::install_commands(*t);
  agent_serve::install_commands(*t);
  agent_pane_device::install_commands(*t);
  skill_sync::install_commands(*t);
  launch_agent::install_commands(*t);
  tarvels_roots::install_tarvel_folder_commands(*t);
  ai_tools::install_ai_tools_commands(*t);
  ai_cli_setup::install_ai_cli_setup_commands(*t);
  ai_tool_setup::install_ai_tool_setup_commands(*t);
  repository_setup::install_repository_commands(*t);
  coding_folder_health::install_coding_folder_health_commands(*t);
  setup_folders::install_setup_folder_commands(*t);
  return t;
}

}  // namespace tarvels::commands
