#pragma once
// Helpers for tests that start real child processes.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace tarvels::testing {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_text(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Processes of the group that are still alive (zombies do not count: they
// run nothing and hold nothing open).
inline int live_members_of_group(pid_t pgid) {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    auto name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    auto stat = slurp(entry.path() / "stat");
    auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    long ppid = 0, pgrp = 0;
    rest >> state >> ppid >> pgrp;
    if (pgrp == pgid && state != 'Z' && state != 'X') ++count;
  }
  return count;
}

// A SIGKILL takes effect asynchronously; give the kernel a moment (bounded)
// before judging that a group is gone.
inline bool group_gone(pid_t pgid) {
  for (int i = 0; i < 3000; ++i) {
    if (live_members_of_group(pgid) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The stand-in program, built into the bundle beside the headless driver.
inline std::filesystem::path standin_program() {
  return std::filesystem::path(TARVELS_HEADLESS_BIN).parent_path().parent_path() / "Resources" / "bin" / "tarvels";
}

// Sets an environment variable for one test and puts the old value back.
}  // namespace tarvels::testing
