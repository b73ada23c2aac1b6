/*
 * Runs a configured program to control jobs and turns what it prints about one job into a process
 * id. A lookup goes from label to gui target, through print, to a scan of the text; failure on the
 * way gives an empty optional, so a caller cannot tell a missing job from a failed run. The fake
 * logs both kinds of call in one list, in order.
 */
#include "platform/launchctl.h"

#include <unistd.h>

#include <charconv>
#include <sstream>

#include "common/process.h"
#include "common/text.h"

namespace tarvels::platform {

void SystemLaunchctl::run(const std::vector<std::string>& args) {
  process::Command command(program_);
  process::add_dev_cli_environment(command);
  command.args(args).set_stdout(process::Stdio::null()).set_stderr(process::Stdio::null());
  // Without the wait, a following print could run while this command is still at work.
  if (auto child = command.spawn()) (void)child->wait();
}

std::optional<std::string> SystemLaunchctl::print(const std::string& target) {
  process::Command command(program_);
  process::add_dev_cli_environment(command);
  command.arg("print").arg(target).set_stderr(process::Stdio::null());
  auto out = command.output();
  if (!out || !out->status.success()) return std::nullopt;
  return text::lossy_utf8(out->stdout_bytes);
}

void FakeLaunchctl::run(const std::vector<std::string>& args) {
  std::lock_guard l(mutex_);
  calls_.push_back(args);
}

std::optional<std::string> FakeLaunchctl::print(const std::string& target) {
  std::lock_guard l(mutex_);
  calls_.push_back({"print", target});
  auto it = prints_.find(target);
  // A target never scripted and one scripted as nothing give the same answer.
  return it == prints_.end() ? std::nullopt : it->second;
}

void FakeLaunchctl::set_print(const std::string& target, std::optional<std::string> output) {
  std::lock_guard l(mutex_);
  prints_[target] = std::move(output);
}

std::vector<std::vector<std::string>> FakeLaunchctl::calls() const {
  std::lock_guard l(mutex_);
  return calls_;
}

std::string gui_target(const std::string& label) { return "gui/" + std::to_string(::getuid()) + "/" + label; }

std::optional<std::uint32_t> parse_print_pid(const std::string& output) {
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    auto t = text::trim(line);
    constexpr std::string_view prefix = "pid = ";
    if (t.substr(0, prefix.size()) != prefix) continue;
    auto rest = text::trim(t.substr(prefix.size()));
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    // "812 (x)" or "-1" is skipped whole rather than read in part, and the search goes on with the
    // next line.
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) continue;
    std::uint32_t pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // 4294967296 passes the digit test but overflows 32 bits, so from_chars reports an error and
    // later lines still get their chance.
    if (ec == std::errc() && end == rest.data() + rest.size()) return pid;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> launchd_job_pid(Launchctl& launchctl, const std::string& label) {
  auto out = launchctl.print(gui_target(label));
  if (!out) return std::nullopt;
  return parse_print_pid(*out);
}

}  // namespace tarvels::platform
