#pragma once
// What every target shares: a private temporary home for the whole run, so
// that nothing a target reads or writes reaches the real one, and a scratch
// file to hand bytes to the readers that take a path.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tarvels::fuzzing {

inline const std::filesystem::path& fuzz_home() {
  static const std::filesystem::path home = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvels-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::path root(pattern);
    for (const char* sub : {"home", "data", "config", "state", "runtime", "bin"})
      std::filesystem::create_directories(root / sub);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    // No program can be found: commands that would run one fail at once.
    setenv("PATH", (root / "bin").c_str(), 1);
    // Nor a login shell whose PATH would find them after all.
    setenv("SHELL", (root / "bin" / "no-login-shell").c_str(), 1);
    unsetenv("TARVELS_DELEGATION");
    return root;
  }();
  return home;
}

inline std::filesystem::path write_scratch(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace tarvels::fuzzing
