#pragma once
// What would run for a tool and a step on this computer: the tool and step
// read from their names, the search PATH and the programs found on it, and
// the plan preview the web interface shows before it starts anything.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai_integration/ai_cli_setup/install_plan.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_cli_setup {

using ai_cli_install::PlanResult;
using ai_cli_install::Probe;
using ai_cli_install::SetupStep;
using ai_cli_install::SetupTool;

inline constexpr const char* kNotASetupStep = "Not a coding tool setup step.";
inline constexpr const char* kSetupUnreadable = "Couldn't read this computer's setup";

Result<std::pair<SetupTool, SetupStep>> parse(std::string_view tool, std::string_view step);

// The folders that end every search PATH. Tests point them into a
// temporary folder, so that the computer's own programs stay out of sight.
std::vector<std::string> fixed_folders();
// Process-wide; answers the folders set before.
std::vector<std::string> set_fixed_folders(std::vector<std::string> folders);

// Everything the probe looks at, so that a test can say what is installed.
struct ProbeInputs {
  std::optional<std::string> login_path;
  std::optional<std::string> process_path;
  std::optional<std::filesystem::path> home;
  std::vector<std::string> fixed_folders = ai_cli_install::default_fixed_folders();
  // Where the background runner installed a program ("claude", "codex").
  std::function<std::optional<std::filesystem::path>(const std::string& program)> runner_install;
};

struct ProbeResult {
  std::string search_path;
  Probe probe;
};

ProbeResult probe_with(SetupTool tool, const ProbeInputs& inputs);
// The login shell's PATH, the process's PATH and HOME, the fixed folders
// and the agent device record of the application.
ProbeInputs probe_inputs(shell::App& app);
ProbeResult probe(shell::App& app, SetupTool tool);

// {"available","command","source","docsUrl"}.
Json plan_view(const PlanResult& result);

}  // namespace tarvels::ai_cli_setup
