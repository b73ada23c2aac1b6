#pragma once
// Repairing, approving and turning off the Codex hooks of coding folders
// through the `tarvels` program, one run per folder, serialised with every
// other change of coding folders.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_tools {

inline constexpr std::size_t kMaxCodexHookFolders = 64;
inline constexpr const char* kCodingFolderGone = "The coding folder is no longer available.";

struct CodexHookRepairRootResult {
  std::string root_dir;
  bool repaired = false;
  std::vector<std::string> files;
  std::optional<std::string> error;
};

struct CodexHookRepairBatchResult {
  bool ok = true;
  std::vector<CodexHookRepairRootResult> results;
};

struct CodexHookApprovalRootResult {
  std::string root_dir;
  bool approved = false;
  std::uint64_t approved_count = 0;
  std::optional<std::string> error;
};

struct CodexHookApprovalBatchResult {
  bool ok = true;
  std::vector<CodexHookApprovalRootResult> results;
};

// {"ok":…,"results":[{"rootDir":…,"repaired":…,"files":[…],"error":…}]}
Json to_json(const CodexHookRepairBatchResult& batch);
// {"ok":…,"results":[{"rootDir":…,"approved":…,"approvedCount":…,"error":…}]}
Json to_json(const CodexHookApprovalBatchResult& batch);

std::vector<std::string> tarvels_codex_hook_repair_args(const std::optional<std::string>& network_access,
                                                        bool preserve_command_access);
std::vector<std::string> tarvels_codex_hook_approve_args();

// The command bodies; each holds the coding-folder lock from before its
// checks until its last program run has ended. Errors are rejection texts.
Result<CodexHookRepairBatchResult> repair_tarvels_codex_hooks(shell::App& app,
                                                              const std::vector<std::string>& root_dirs,
                                                              const std::optional<std::string>& network_access,
                                                              bool preserve_command_access);
Result<CodexHookApprovalBatchResult> approve_tarvels_codex_hooks(shell::App& app,
                                                                 const std::vector<std::string>& root_dirs);
Result<Json> disable_tarvels_codex(shell::App& app, const std::string& root_dir);

}  // namespace tarvels::ai_tools
