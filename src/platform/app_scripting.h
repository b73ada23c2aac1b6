#pragma once
// Scripting another application, as the system's script runner does
// ("osascript -e <line>"), to ask an app to quit. Linux has no such runner
// and none of the apps it would talk to: the Linux form runs nothing and
// answers that the program is not there. The runner form
// (ai_integration/ai_tool_setup/app_runners.h) keeps the program and
// argument vector of the system's own tool; the fake records the lines.
#include <mutex>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/cancel.h"

namespace tarvels::platform {

class AppScripting {
 public:
  virtual ~AppScripting() = default;
  // Runs one script line: whether the run succeeded, or the supervised
  // runner's error text.
  virtual Result<bool> run_line(const std::string& line, const CancelFlag& cancel) = 0;
};

class LinuxAppScripting final : public AppScripting {
 public:
  Result<bool> run_line(const std::string& line, const CancelFlag& cancel) override;
};

class FakeAppScripting final : public AppScripting {
 public:
  // Every run answers `answer` (true: it succeeded).
  explicit FakeAppScripting(Result<bool> answer = true) : answer_(std::move(answer)) {}
  Result<bool> run_line(const std::string& line, const CancelFlag& cancel) override;
  std::vector<std::string> lines() const;

 private:
  mutable std::mutex mutex_;
  Result<bool> answer_;
  std::vector<std::string> lines_;
};

}  // namespace tarvels::platform
