#pragma once
// The configuration group of a connection set-up's tool identifier: the
// tools that share one configuration of their own (the Codex program and
// the Codex and ChatGPT apps read the same one).
#include <optional>
#include <string>
#include <string_view>

namespace tarvels::ai_tool_setup {

// Exact comparison; any other text has no group.
std::optional<std::string> config_group(std::string_view tool);

}  // namespace tarvels::ai_tool_setup
