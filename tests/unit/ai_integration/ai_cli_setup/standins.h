#pragma once
// A temporary folder of stand-in programs (brew, npm, claude, codex, curl,
// xdg-open, …): small shell scripts that append their name and arguments to
// one call log before they do what the test asks.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tarvels::ai_cli_setup::testing {

class StandIns {
 public:
  StandIns() { std::filesystem::create_directories(bin()); }

  std::filesystem::path root() const { return dir_.path(); }
  std::filesystem::path bin() const { return dir_ / "bin"; }
  std::filesystem::path calls_file() const { return dir_ / "calls.log"; }

  // `body` runs after the call is logged, in the shell, with the arguments.
  std::filesystem::path add(const std::string& name, const std::string& body,
                            const std::filesystem::path& at = {}) {
    auto path = at.empty() ? bin() / name : at;
    std::filesystem::create_directories(path.parent_path());
    const auto log = calls_file().string();
    std::ofstream(path) << "#!/bin/sh\n"
                        << "{ printf '%s' '" << name << "'; for a in \"$@\"; do printf ' %s' \"$a\"; done; echo; } >> '"
                        << log << "'\n"
                        << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path;
  }

  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    std::ifstream in(calls_file());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  tarvels::testing::TempDir dir_;
};

}  // namespace tarvels::ai_cli_setup::testing
