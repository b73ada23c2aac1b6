#pragma once
// The addresses the application was opened with, as the deep-link receiver
// answers them to pages ("plugin:deep-link|get_current"). Whoever receives
// the addresses (program arguments, a second launch) sets them here.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarvels::shell::facilities {

class DeepLinkState {
 public:
  // Replaces the current addresses.
  void set_current(std::vector<std::string> urls);
  // Nothing until addresses were set.
  std::optional<std::vector<std::string>> current() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::vector<std::string>> current_;
};

}  // namespace tarvels::shell::facilities
