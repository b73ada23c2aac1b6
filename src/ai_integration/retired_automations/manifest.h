#pragma once
// "ai-tools-scheduler-automations.json" of the application-configuration
// folder: the native automations that earlier releases made in the AI tools
// for scheduled events. Nothing adds to it any more; the start-up cleanup
// only shrinks it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::retired_automations {

inline constexpr const char* kManifestFileName = "ai-tools-scheduler-automations.json";
// The largest manifest read; far above what any number of entries writes.
inline constexpr std::size_t kMaxManifestBytes = 16u << 20;

struct AiToolManagedAutomationEntry {
  std::string scope_key;
  ai_tools::AiToolId tool_id = ai_tools::AiToolId::CodexDesktop;
  std::string event_id;
  std::string automation_id;
  // Carried along only; never used to find anything.
  std::optional<std::string> path;
};

struct AiToolsAutomationManifestFile {
  std::uint32_t version = 1;
  std::vector<AiToolManagedAutomationEntry> entries;
};

// "codex", "claude", "vscode", "cursor", "codex-cli", "claude-cli": the
// entries' order only.
std::string_view tool_short_key(ai_tools::AiToolId id);

// The error is the reader's description ending in " at line L column C".
Result<AiToolsAutomationManifestFile> parse_manifest(std::string_view text);
// Sorted by scope key, tool short key, event id, automation id (stable);
// version at least 1; pretty-printed with two spaces, no final line break.
Result<std::string> serialize_manifest(const AiToolsAutomationManifestFile& manifest);

Result<std::filesystem::path> ai_tools_automation_manifest_path(const shell::App& app);
Result<std::filesystem::path> manifest_path_in(const std::filesystem::path& config_dir);

// No file (or one whose status cannot be read): version 1, no entries.
Result<AiToolsAutomationManifestFile> read_ai_tools_automation_manifest_file(const std::filesystem::path& path);
Status write_ai_tools_automation_manifest_file(const shell::App& app, const AiToolsAutomationManifestFile& manifest);
Status write_manifest_in(const std::filesystem::path& config_dir, const AiToolsAutomationManifestFile& manifest);

}  // namespace tarvels::retired_automations
