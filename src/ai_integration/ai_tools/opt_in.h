#pragma once
// Which AI tools a local tarvel root works with: the family words of its
// configuration's `integrations.enabledTools`, or else the marker entries
// in the root folder.
#include <filesystem>
#include <optional>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"

namespace tarvels::ai_tools {

// The largest configuration file read.
inline constexpr std::size_t kMaxConfigBytes = 4u << 20;

// The configured list (even empty, duplicates kept) when the configuration
// holds the array; else the tools of the markers ".codex", ".claude" or
// "CLAUDE.md", ".cursor"; nothing when there is no marker either.
std::optional<std::vector<AiToolId>> configured_ai_tools(const std::filesystem::path& root_dir,
                                                         const std::filesystem::path& config_path);

}  // namespace tarvels::ai_tools
