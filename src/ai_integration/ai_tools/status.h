#pragma once
// The AI tools status: the local roots, the six tools as found on this
// computer, and each root's tools enabled by default, computed afresh on
// every call.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai_integration/ai_tools/ai_tool_id.h"
#include "ai_integration/ai_tools/preferences.h"
#include "common/json_fwd.h"
#include "common/result.h"

namespace tarvels::ai_tools {

struct AiToolDetection {
  AiToolId tool_id = AiToolId::CodexDesktop;
  bool installed = false;
  bool can_send_prompt = false;
  std::optional<std::string> unavailable_reason;
  std::optional<std::string> detected_path;
  std::optional<std::string> protocol_scheme;
  std::optional<std::string> version;

  // Installed and able to take a prompt.
  bool eligible() const { return installed && can_send_prompt; }
};

AiToolDetection detection(AiToolId tool_id, bool found, bool can_send_prompt, std::optional<std::string> reason,
                          const std::optional<std::filesystem::path>& path, std::optional<std::string> scheme,
                          std::optional<std::string> version);
Json to_json(const AiToolDetection& detection);

// The six detections in identifier order. Blocks on the file system and on
// short, bounded child processes.
std::vector<AiToolDetection> detect_ai_tools();

// Compares the runs of ASCII digits of both texts as numbers.
bool version_at_least(std::string_view version, std::string_view minimum);

// "user:{}:account:{}:workspace:{}" of the `scope` argument (absent or null:
// all "local"); the error is the reader's reason for a scope that does not read.
Result<std::string> ai_tools_scope_key(const Json& scope);

// What the preferences of one root are computed from.
struct RootSelectionInput {
  std::string root_dir;
  bool stale = false;
  std::optional<std::vector<AiToolId>> configured_tools;
};

// Six records in identifier order: the root's eligible configured tools,
// or, without any configuration, the first two eligible tools.
std::vector<AiToolPreference> root_preferences(const RootSelectionInput& root,
                                               const std::vector<AiToolDetection>& detections,
                                               const std::string& scope_key);

}  // namespace tarvels::ai_tools
