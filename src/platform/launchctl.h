#pragma once
// launchctl, the control program of launchd, which keeps the user's agents.
// Linux has no launchd: the system form runs the configured program, which is
// not there, so it changes nothing and finds no job. The fake records the
// argument vectors for tests and plays scripted "print" output.
#include <cstdint>
#include <memory>
#include <mutex>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvels::platform {

class Launchctl {
 public:
  virtual ~Launchctl() = default;
  // Runs with these arguments, output discarded; failures ignored.
  virtual void run(const std::vector<std::string>& args) = 0;
  // Standard output of "print <target>" when it ran and exited with 0.
  virtual std::optional<std::string> print(const std::string& target) = 0;
};

class SystemLaunchctl final : public Launchctl {
 public:
  explicit SystemLaunchctl(std::string program = "/bin/launchctl") : program_(std::move(program)) {}
  void run(const std::vector<std::string>& args) override;
  std::optional<std::string> print(const std::string& target) override;

 private:
  std::string program_;
};

class FakeLaunchctl final : public Launchctl {
 public:
  void run(const std::vector<std::string>& args) override;
  std::optional<std::string> print(const std::string& target) override;

  void set_print(const std::string& target, std::optional<std::string> output);
  std::vector<std::vector<std::string>> calls() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::vector<std::string>> calls_;
  std::map<std::string, std::optional<std::string>> prints_;
};

// "gui/<uid>/<label>".
std::string gui_target(const std::string& label);

// The process id that "print <target>" shows for the job: the first line
// that, trimmed, reads "pid = " and an unsigned 32-bit decimal (one leading
// "+" allowed); nothing without one.
std::optional<std::uint32_t> parse_print_pid(const std::string& output);

// launchd_job_pid: gui target of the label, printed and parsed.
std::optional<std::uint32_t> launchd_job_pid(Launchctl& launchctl, const std::string& label);

}  // namespace tarvels::platform
