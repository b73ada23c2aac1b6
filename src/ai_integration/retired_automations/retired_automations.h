#pragma once
// The start-up clean-up of the scheduler automations that earlier releases
// left in the Codex and Claude folders, and of the scheduler preferences
// they stored. Entries whose removal does not finish stay in the manifest
// for the next start.
#include <cstdint>
#include <filesystem>
#include <utility>

#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::retired_automations {

// (removed, pending): automations this run removed, and entries left in
// the manifest. A failure means the manifest could not be read (nothing
// was touched), or the manifest or the preferences file could not be written.
using CleanupCounts = std::pair<std::uint64_t, std::uint64_t>;

Result<CleanupCounts> cleanup_retired_ai_tool_scheduler_automations(shell::App& app);
// The same with the application-configuration folder given directly.
Result<CleanupCounts> cleanup_retired_automations_in(const std::filesystem::path& config_dir);

}  // namespace tarvels::retired_automations
