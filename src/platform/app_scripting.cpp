/*
 * Neither form reads the cancel flag; the fake logs lines and copies its preset answer under one
 * mutex, which lines() takes too.
 */
#include "platform/app_scripting.h"

namespace tarvels::platform {

Result<bool> LinuxAppScripting::run_line(const std::string&, const CancelFlag&) {
  return err(kAppStartFailed);
}

Result<bool> FakeAppScripting::run_line(const std::string& line, const CancelFlag&) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  return answer_;
}

std::vector<std::string> FakeAppScripting::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace tarvels::platform
