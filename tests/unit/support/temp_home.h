#pragma once
// A temporary home with its own XDG folders, set in the environment for the
// life of the fixture.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace tarvels::testing {

class TempHome {
 public:
  TempHome() {
    char tmpl[] = "/tmp/tarvels-test-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    for (auto [var, sub] : {std::pair{"HOME", "home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"},
                            {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "run"}}) {
      auto dir = root_ / sub;
      std::filesystem::create_directories(dir);
      if (const char* old = std::getenv(var)) saved_.emplace_back(var, old);
      else saved_.emplace_back(var, std::nullopt);
      ::setenv(var, dir.c_str(), 1);
    }
  }
  ~TempHome() {
    for (auto& [var, value] : saved_) {
      if (value) ::setenv(var.c_str(), value->c_str(), 1);
      else ::unsetenv(var.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path home() const { return root_ / "home"; }
  std::filesystem::path data() const { return root_ / "data"; }
  std::filesystem::path config() const { return root_ / "config"; }
  std::filesystem::path state() const { return root_ / "state"; }

 private:
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace tarvels::testing
