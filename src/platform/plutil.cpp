/*
 * Runs an external converter on a property list and hands back its JSON text, or nothing when the
 * run fails; the fake gives a fixed answer and records each path under a lock.
 */
#include "platform/plutil.h"

#include "common/process.h"
#include "common/text.h"

namespace tarvels::platform {

LinuxPlutil::LinuxPlutil(std::filesystem::path program, std::chrono::milliseconds limit)
    : program_(std::move(program)), limit_(limit) {}

std::optional<std::string> LinuxPlutil::convert_to_json(const std::filesystem::path& plist) {
  process::Command command(program_.string());
  process::add_dev_cli_environment(command);
  command.args({"-convert", "json", "-o", "-", plist.string()});
  auto run = command.output(limit_);
  // A program that could not be run and one that exited with an error look the same to the caller.
  if (!run || !run->status.success()) return std::nullopt;
  return text::lossy_utf8(run->stdout_bytes);
}

std::optional<std::string> FakePlutil::convert_to_json(const std::filesystem::path& plist) {
  std::lock_guard lock(mutex_);
  asked_.push_back(plist);
  return answer_;
}

std::vector<std::filesystem::path> FakePlutil::asked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

}  // namespace tarvels::platform
