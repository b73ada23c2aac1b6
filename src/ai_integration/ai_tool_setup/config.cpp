/*
 * Maps tool identifiers to the configuration they share, so "codex-desktop" and "chatgpt-desktop"
 * both give "codex".
 */
#include "ai_integration/ai_tool_setup/config.h"

namespace tarvels::ai_tool_setup {

std::optional<std::string> config_group(std::string_view tool) {
  if (tool == "codex" || tool == "codex-desktop" || tool == "chatgpt-desktop") return "codex";
  // Both spellings are accepted, but the group name has the hyphen.
  if (tool == "claude_code" || tool == "claude-code") return "claude-code";
  if (tool == "claude-desktop") return "claude-desktop";
  return std::nullopt;
}

}  // namespace tarvels::ai_tool_setup
