/*
 * Restarts the desktop app in strict order: find its bundle, ask it to quit, then open it again by
 * path. Each step returns an error text on failure, and nothing after it runs. The overload taking
 * the application only picks the two platform layers and passes them on.
 */
#include "ai_integration/ai_tool_setup/restart.h"

#include <memory>

#include "ai_integration/ai_tools/discovery.h"
#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "common/text.h"
#include "platform/app_launcher.h"
#include "platform/app_scripting.h"
#include "shell/shell.h"

namespace tarvels::ai_tool_setup {

Result<std::string> restart_claude(platform::AppScripting& scripting, platform::AppLauncher& launcher) {
  // Nothing sets it: only the runner's own limits end either run early.
  auto cancel = ai_tool_setup_process::new_cancel_flag();
  // Looked up before the quit, so an app that cannot be found is never closed.
  auto bundle = ai_tools::find_macos_app_bundle("Claude.app");
  if (!bundle) return err("Claude Desktop is not installed");

  auto quit = scripting.run_line("tell application \"Claude\" to quit", cancel);
  // Two failures are told apart: an error means the script could not be run and is passed on,
  // while a false value means it ran without success.
  if (!quit) return err(std::move(quit).error());
  if (!*quit) return err("Claude Desktop could not quit. Save your work and restart it manually.");

  // Asked to quit by now; an app we cannot name by path stays quit.
  auto path = bundle->string();
  if (!text::is_valid_utf8(path)) return err("Invalid Claude app path");

  auto reopened = launcher.open_app(path, cancel);
  if (!reopened) return err(std::move(reopened).error());
  if (!*reopened) return err("Reopen Claude Desktop to load the connection.");
  return std::string("Claude Desktop restarted. Run the client connection check to verify Tarvels.");
}

Result<std::string> restart_claude(const shell::App& app) {
  // The shared pointers keep both layers alive through the blocking call, which takes plain
  // references.
  std::shared_ptr<platform::AppScripting> scripting = app.try_state<platform::AppScripting>();
  std::shared_ptr<platform::AppLauncher> launcher = app.try_state<platform::AppLauncher>();
  if (!scripting) scripting = std::make_shared<platform::LinuxAppScripting>();
  if (!launcher) launcher = std::make_shared<platform::LinuxAppLauncher>();
  return restart_claude(*scripting, *launcher);
}

}  // namespace tarvels::ai_tool_setup
