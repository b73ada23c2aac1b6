#pragma once
// Opening an application by the absolute path of its bundle, as the
// system's "open -a <bundle>" does. Linux has no such bundles, and its
// "/usr/bin/open" is another program altogether: the Linux form runs
// nothing and answers that the program is not there. The runner form
// (ai_integration/ai_tool_setup/app_runners.h) keeps the program and
// argument vector of the system's own tool; the fake records the bundles it
// was asked to open.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/cancel.h"

namespace tarvels::platform {

class AppLauncher {
 public:
  virtual ~AppLauncher() = default;
  // Opens the application at `bundle` (an absolute path, valid UTF-8):
  // whether the run succeeded, or the supervised runner's error text.
  virtual Result<bool> open_app(const std::string& bundle, const CancelFlag& cancel) = 0;
};

class LinuxAppLauncher final : public AppLauncher {
 public:
  Result<bool> open_app(const std::string& bundle, const CancelFlag& cancel) override;
};

class FakeAppLauncher final : public AppLauncher {
 public:
  explicit FakeAppLauncher(Result<bool> answer = true) : answer_(std::move(answer)) {}
  Result<bool> open_app(const std::string& bundle, const CancelFlag& cancel) override;
  std::vector<std::string> opened() const;

 private:
  mutable std::mutex mutex_;
  Result<bool> answer_;
  std::vector<std::string> opened_;
};

}  // namespace tarvels::platform
