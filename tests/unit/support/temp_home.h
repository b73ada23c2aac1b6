#pragma once
// A temporary home with its own XDG folders, set in the environment for the
// life of the fixture.
#include <filesystem>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace tarvels::testing {

class TempHome {
 public:
  TempHome() {
    for (auto [var, sub] : {std::pair{"HOME", "home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"},
                            {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "run"}}) {
      auto dir = dir_ / sub;
      std::filesystem::create_directories(dir);
      env_.set(var, dir.string());
    }
  }
  const std::filesystem::path& root() const { return dir_.path(); }
  std::filesystem::path home() const { return dir_ / "home"; }
  std::filesystem::path data() const { return dir_ / "data"; }
  std::filesystem::path config() const { return dir_ / "config"; }
  std::filesystem::path state() const { return dir_ / "state"; }

 private:
  TempDir dir_;
  ScopedEnv env_;
};

}  // namespace tarvels::testing
