/*
 * Neither form reads the cancel flag; the fake logs bundles and copies its preset answer under one
 * mutex, which opened() takes too.
 */
#include "platform/app_launcher.h"

namespace tarvels::platform {

Result<bool> LinuxAppLauncher::open_app(const std::string&, const CancelFlag&) {
  return err(kAppStartFailed);
}

Result<bool> FakeAppLauncher::open_app(const std::string& bundle, const CancelFlag&) {
  std::lock_guard lock(mutex_);
  opened_.push_back(bundle);
  return answer_;
}

std::vector<std::string> FakeAppLauncher::opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

}  // namespace tarvels::platform
