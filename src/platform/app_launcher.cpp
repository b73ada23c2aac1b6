#include "platform/app_launcher.h"

namespace tarvels::platform {

Result<bool> LinuxAppLauncher::open_app(const std::string&, const ai_tool_setup_process::CancelFlag&) {
  return err(ai_tool_setup_process::kStartFailed);
}

Result<bool> RunnerAppLauncher::open_app(const std::string& bundle, const ai_tool_setup_process::CancelFlag& cancel) {
  auto run = ai_tool_setup_process::run(program_, {"-a", bundle}, cancel);
  if (!run) return err(std::move(run).error());
  return run->success;
}

Result<bool> FakeAppLauncher::open_app(const std::string& bundle, const ai_tool_setup_process::CancelFlag&) {
  std::lock_guard lock(mutex_);
  opened_.push_back(bundle);
  return answer_;
}

std::vector<std::string> FakeAppLauncher::opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

}  // namespace tarvels::platform
