#include "platform/app_scripting.h"

namespace tarvels::platform {

Result<bool> LinuxAppScripting::run_line(const std::string&, const ai_tool_setup_process::CancelFlag&) {
  return err(ai_tool_setup_process::kStartFailed);
}

Result<bool> RunnerAppScripting::run_line(const std::string& line, const ai_tool_setup_process::CancelFlag& cancel) {
  auto run = ai_tool_setup_process::run(program_, {"-e", line}, cancel);
  if (!run) return err(std::move(run).error());
  return run->success;
}

Result<bool> FakeAppScripting::run_line(const std::string& line, const ai_tool_setup_process::CancelFlag&) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  return answer_;
}

std::vector<std::string> FakeAppScripting::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace tarvels::platform
