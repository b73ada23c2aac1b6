#pragma once
// Converting an application's Info.plist to JSON text, as the system's
// property-list tool does. Linux has no such tool: the desktop's
// implementation runs a configured program when one is there (a test's
// stand-in, or a tool installed by the user), and callers fall back to the
// file's own text when it is not.
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarvels::platform {

class Plutil {
 public:
  virtual ~Plutil() = default;
  // The JSON text of the property list; nothing when the conversion did
  // not run or did not succeed.
  virtual std::optional<std::string> convert_to_json(const std::filesystem::path& plist) = 0;
};

class LinuxPlutil final : public Plutil {
 public:
  // A program that has not exited within `limit` is killed and counts as a
  // failed run: its callers may hold the main thread.
  explicit LinuxPlutil(std::filesystem::path program = "/usr/bin/plutil",
                       std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Runs `program -convert json -o - <plist>` with the development pairs;
  // its standard output (invalid UTF-8 replaced) when it exits with 0.
  std::optional<std::string> convert_to_json(const std::filesystem::path& plist) override;

 private:
  std::filesystem::path program_;
  std::chrono::milliseconds limit_;
};

class FakePlutil final : public Plutil {
 public:
  // Answers `answer` for every file (nothing: the conversion fails).
  explicit FakePlutil(std::optional<std::string> answer = std::nullopt) : answer_(std::move(answer)) {}
  std::optional<std::string> convert_to_json(const std::filesystem::path& plist) override;
  std::vector<std::filesystem::path> asked() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> answer_;
  std::vector<std::filesystem::path> asked_;
};

}  // namespace tarvels::platform
