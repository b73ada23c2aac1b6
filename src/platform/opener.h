#pragma once
// Hands addresses and folders to the desktop's default handlers. The Linux
// implementation runs xdg-open; the fake records what it was asked to open.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace tarvels::platform {

class Opener {
 public:
  virtual ~Opener() = default;
  // Opens a URL or an absolute path with its default handler. May block for
  // a short while (callers run it off the main thread).
  virtual Status open(std::string_view target) = 0;
  // Shows an item in the file manager: its containing folder opens. The item
  // itself is never opened, so revealing a program or a launcher runs nothing.
  virtual Status reveal(const std::filesystem::path& item) = 0;
};

class LinuxOpener final : public Opener {
 public:
  // `program` is looked up on PATH unless it holds a "/". A handler that is
  // still running after `wait` counts as opened; its exit is reaped later.
  explicit LinuxOpener(std::string program = "xdg-open",
                       std::chrono::milliseconds wait = std::chrono::seconds(10));
  Status open(std::string_view target) override;
  Status reveal(const std::filesystem::path& item) override;

 private:
  std::string program_;
  std::chrono::milliseconds wait_;
};

class FakeOpener final : public Opener {
 public:
  Status open(std::string_view target) override;
  Status reveal(const std::filesystem::path& item) override;

  // The next calls fail with this text (empty: they succeed).
  void fail_with(std::string error);
  std::vector<std::string> opened() const;
  // What was opened once `count` targets were: callers that open off the
  // calling thread are waited for, not polled. The bound only ends a wait
  // for a target that never comes.
  std::vector<std::string> wait_for_opened(std::size_t count) const;
  std::vector<std::filesystem::path> revealed() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string error_;
  std::vector<std::string> opened_;
  std::vector<std::filesystem::path> revealed_;
};

}  // namespace tarvels::platform
