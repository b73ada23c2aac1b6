#pragma once
// The six AI coding tools this application knows, in the fixed order that
// every tool list and every root's preferences follow.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::ai_tools {

enum class AiToolId : std::uint8_t { CodexDesktop, ClaudeDesktop, VsCode, Cursor, CodexCli, ClaudeCli };

inline constexpr std::array<AiToolId, 6> kAiToolIds{AiToolId::CodexDesktop, AiToolId::ClaudeDesktop,
                                                   AiToolId::VsCode,       AiToolId::Cursor,
                                                   AiToolId::CodexCli,     AiToolId::ClaudeCli};

// "codex_desktop", "claude_desktop", "vs_code", "cursor", "codex_cli", "claude_cli".
std::string_view ai_tool_json_name(AiToolId id);
// "Codex Desktop", "Claude Desktop", "VS Code", "Cursor", "Codex CLI", "Claude CLI".
std::string_view ai_tool_label(AiToolId id);

// The exact lower-case name only.
std::optional<AiToolId> ai_tool_from_name(std::string_view name);

// Always the JSON string of the name.
Json ai_tool_to_json(AiToolId id);

// A string holding a name, or an object whose one member is a name with a
// null value. The errors: "unknown variant `x`, expected one of `codex_desktop`,
// …", the reader's type error (expected "variant identifier") and its shape
// errors for other objects.
Result<AiToolId> read_ai_tool_id(const Json& value);

}  // namespace tarvels::ai_tools
