#pragma once
// Relaunch after an update: the running application starts a copy of its
// own executable in helper mode and exits; the helper waits until the old
// process is gone and then opens the (new) bundle.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/result.h"
#include "shell/shell.h"

namespace tarvels::commands {
class CommandHandlers;
}

namespace tarvels::app_relaunch {

// Must be the first argument after the program path.
inline constexpr std::string_view kHelperFlag = "--tarvels-macos-relaunch-helper";
inline constexpr int kHelperChecks = 300;
inline constexpr auto kHelperInterval = std::chrono::milliseconds(100);

// "<bundle>.app/Contents/MacOS/<program>" → "<bundle>.app"; nothing otherwise.
std::optional<std::filesystem::path> app_bundle_from_executable(const std::filesystem::path& executable);

// What the executable link reads, without the " (deleted)" that follows it
// once an update has replaced the file.
std::filesystem::path executable_from_link_text(std::string text);
// The running executable's path.
Result<std::filesystem::path> current_executable();

// Starts a program with its standard streams on /dev/null, its own process
// group (a new session when `new_session`), default signal handling, this
// process's environment, and without waiting for it.
Status spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& args,
                      bool new_session);

// Opens a new instance of a bundle, the way the desktop's launcher would.
// Answers the launcher's exit status.
class BundleOpener {
 public:
  virtual ~BundleOpener() = default;
  virtual Result<int> open_new_instance(const std::filesystem::path& bundle, const std::string& executable_name) = 0;
};

// Linux: starts the bundle's executable detached, in a session of its own.
class DetachedBundleOpener final : public BundleOpener {
 public:
  Result<int> open_new_instance(const std::filesystem::path& bundle, const std::string& executable_name) override;
};

struct HelperEnv {
  std::function<std::uint32_t()> parent_pid;
  Clock* clock = nullptr;
  std::function<Result<std::filesystem::path>()> executable;
  BundleOpener* opener = nullptr;
  std::function<void(const std::string&)> write_error;  // one message, a line end follows
};

// The helper mode on explicit arguments (program path first). False when
// the process should start normally.
bool run_relaunch_helper(const std::vector<std::string>& args, HelperEnv& env);

// Checked first in main, before any facility exists: true when this process
// was the relaunch helper and has done its work (main then returns 0).
bool run_macos_relaunch_helper_if_requested(int argc, char** argv);

struct RelaunchEnv {
  std::function<Result<std::filesystem::path>()> executable = current_executable;
  std::function<Status(const std::filesystem::path&, const std::vector<std::string>&)> start_helper =
      [](const std::filesystem::path& p, const std::vector<std::string>& a) { return spawn_detached(p, a, false); };
  std::function<std::uint32_t()> pid;  // this process's id when unset
};

// Starts the helper and asks the application to exit with status 0. The
// error is the command's rejection text.
Status relaunch_after_update(shell::App& app, const RelaunchEnv& env = {});

// The relaunch_after_update command.
void install_commands(commands::CommandHandlers& table);

}  // namespace tarvels::app_relaunch
