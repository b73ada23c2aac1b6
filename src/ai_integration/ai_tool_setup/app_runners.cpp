/*
 * Opens apps and runs script lines by starting a system tool through the supervised process
 * runner, passing on the caller's cancel flag.
 */
#include "ai_integration/ai_tool_setup/app_runners.h"

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"

namespace tarvels::platform {

Result<bool> RunnerAppLauncher::open_app(const std::string& bundle, const CancelFlag& cancel) {
  auto run = ai_tool_setup_process::run(program_, {"-a", bundle}, cancel);
  if (!run) return err(std::move(run).error());
  // False means the tool ran without success; an error means the runner gave no result.
  return run->success;
}

Result<bool> RunnerAppScripting::run_line(const std::string& line, const CancelFlag& cancel) {
  auto run = ai_tool_setup_process::run(program_, {"-e", line}, cancel);
  if (!run) return err(std::move(run).error());
  return run->success;
}

}  // namespace tarvels::platform
