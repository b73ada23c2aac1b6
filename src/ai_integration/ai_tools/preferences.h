#pragma once
// "ai-tools-preferences.json" of the application-configuration folder: each
// local root's AI tool choices per scope, and the retired scheduler
// preferences, which are read but never written again. Nothing but the
// cleanup of retired automations and the removal of a root's tarvel
// configuration changes the file.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::shell {
class App;
}

namespace tarvels::ai_tools {

inline constexpr const char* kPreferencesFileName = "ai-tools-preferences.json";
// The largest file read; far above what any number of roots writes.
inline constexpr std::size_t kMaxPreferencesBytes = 16u << 20;

struct AiToolPreference {
  std::string root_dir;
  AiToolId tool_id = AiToolId::CodexDesktop;
  bool enabled = false;
  bool defaulted = false;
  std::optional<std::string> scope_key;
};

struct AiToolSchedulerPreference {
  AiToolId tool_id = AiToolId::CodexDesktop;
  bool scheduler_enabled = false;
  std::optional<std::string> root_dir;
  bool defaulted = false;
  std::optional<std::string> unavailable_reason;
  std::optional<std::string> scope_key;
};

struct AiToolsPreferencesFile {
  std::uint32_t version = 1;
  std::vector<AiToolPreference> preferences;
  std::vector<AiToolSchedulerPreference> scheduler_preferences;
};

// rootDir, toolId, enabled, defaulted, then scopeKey only when present.
Json preference_to_json(const AiToolPreference& preference);

// Every writer of the file holds this lock across its read and its write,
// so that two removals cannot undo each other. It may be taken again by
// the thread that holds it (a writer that calls the write operation).
inline std::recursive_mutex AI_TOOLS_PREFERENCES_LOCK;

// The text of the file as one record; the error is the reader's
// description ending in " at line L column C".
Result<AiToolsPreferencesFile> parse_ai_tools_preferences(std::string_view text);
// The written form: version (at least 1) and preferences, each with
// `defaulted` false, pretty-printed with two spaces, no final line break.
Result<std::string> serialize_ai_tools_preferences(const AiToolsPreferencesFile& file);

Result<std::filesystem::path> ai_tools_preferences_path(const shell::App& app);
// No file (or one that cannot be examined): version 1 and empty lists.
Result<AiToolsPreferencesFile> read_ai_tools_preferences_file(const shell::App& app);
Status write_ai_tools_preferences_file(const shell::App& app, const AiToolsPreferencesFile& file);
// Drops every preference whose rootDir equals `root_dir` byte for byte;
// writes only when something was dropped.
Status remove_ai_tools_preferences_for_root(const shell::App& app, std::string_view root_dir);

// The same operations on a folder given directly (the configuration folder).
Result<AiToolsPreferencesFile> read_ai_tools_preferences_in(const std::filesystem::path& config_dir);
Status write_ai_tools_preferences_in(const std::filesystem::path& config_dir, const AiToolsPreferencesFile& file);
Status remove_ai_tools_preferences_for_root_in(const std::filesystem::path& config_dir, std::string_view root_dir);

}  // namespace tarvels::ai_tools
