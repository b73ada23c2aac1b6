#pragma once
// The forms of the platform's app layers that run the system's own tools
// ("open -a", "osascript -e") through the supervised runner.
#include <string>

#include "common/result.h"
#include "platform/app_launcher.h"
#include "platform/app_scripting.h"

namespace tarvels::platform {

// `program` "-a" `bundle` through the supervised runner, with its fixed limits.
class RunnerAppLauncher final : public AppLauncher {
 public:
  explicit RunnerAppLauncher(std::string program = "/usr/bin/open") : program_(std::move(program)) {}
  Result<bool> open_app(const std::string& bundle, const CancelFlag& cancel) override;

 private:
  std::string program_;
};

// `program` "-e" `line` through the supervised runner, with its fixed limits.
class RunnerAppScripting final : public AppScripting {
 public:
  explicit RunnerAppScripting(std::string program = "/usr/bin/osascript") : program_(std::move(program)) {}
  Result<bool> run_line(const std::string& line, const CancelFlag& cancel) override;

 private:
  std::string program_;
};

}  // namespace tarvels::platform
