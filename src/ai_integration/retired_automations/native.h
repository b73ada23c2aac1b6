#pragma once
// The native objects of one retired automation in the AI tools' own
// folders, and their removal. Only managed ids are ever turned into paths,
// so nothing outside those folders can be reached.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "common/result.h"

namespace tarvels::retired_automations {

inline constexpr std::string_view kCodexIdPrefix = "tarvels-scheduled-event-codex-";
inline constexpr std::string_view kClaudeIdPrefix = "tarvels-scheduled-event-claude-";

// The tool's prefix (exact case) and 16 hexadecimal digits (either case);
// only the Codex and Claude desktop apps have managed ids.
bool is_managed_automation_id(ai_tools::AiToolId tool, std::string_view automation_id);

// Each from its variable (trimmed, "~" resolved against HOME) when that is
// set, valid UTF-8, not blank and absolute afterwards; else from the default
// ("~/.codex", "~/Library/Application Support/Claude", "~/.claude").
std::filesystem::path codex_home();                 // CODEX_HOME
std::filesystem::path claude_app_support_dir();     // CLAUDE_APP_SUPPORT_DIR
std::filesystem::path claude_config_dir();          // CLAUDE_CONFIG_DIR

// What lies at `path` goes: a symbolic link as a link (never followed), a
// folder with everything below it. Anything else there fails. Answers false
// when nothing was there (its status could not be read).
Result<bool> remove_native_folder(const std::filesystem::path& path);

enum class RemovalOutcome { Changed, Unchanged, Failed };

// Takes the task out of one task profile's "scheduled-tasks.json".
RemovalOutcome remove_retired_claude_task(const std::filesystem::path& task_profile, std::string_view automation_id);
// The task out of every task profile (in path order, stopping at the first
// failure), then the task folder.
RemovalOutcome remove_retired_claude_automation(std::string_view automation_id);

}  // namespace tarvels::retired_automations
