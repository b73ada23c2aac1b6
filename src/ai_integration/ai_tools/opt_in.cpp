/*
 * Decides which AI tools a root opts into, asking the configuration first and the folder's marker
 * entries only when it yields no list. Both routes turn family words into tool identifiers through
 * the same table. An empty list and nullopt differ in meaning: the first is a stated choice of no
 * tools, the second says that nothing was stated.
 */
#include "ai_integration/ai_tools/opt_in.h"

#include "ai_integration/ai_tools/bounded_file.h"
#include "ai_integration/ai_tools/discovery.h"
#include "common/json.h"
#include "common/text.h"

namespace tarvels::ai_tools {
namespace {

// One word can stand for two tools: "codex" appends the desktop and the command-line identifier.
// An unknown word, or one in another letter case, appends nothing and raises no error.
void append_family(std::vector<AiToolId>& tools, std::string_view word) {
  if (word == "codex") {
    tools.push_back(AiToolId::CodexDesktop);
    tools.push_back(AiToolId::CodexCli);
  } else if (word == "claude") {
    tools.push_back(AiToolId::ClaudeDesktop);
    tools.push_back(AiToolId::ClaudeCli);
  } else if (word == "copilot") {
    tools.push_back(AiToolId::VsCode);
  } else if (word == "cursor") {
    tools.push_back(AiToolId::Cursor);
  }
}

// A failure at any step before the array gives nullopt, so a malformed configuration falls back to
// the markers just as an absent one does.
std::optional<std::vector<AiToolId>> from_configuration(const std::filesystem::path& config_path) {
  auto bytes = read_bounded_file(config_path, kMaxConfigBytes);
  if (!bytes || !text::is_valid_utf8(*bytes)) return std::nullopt;
  auto doc = json::parse(*bytes);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto integrations = doc->find("integrations");
  if (integrations == doc->end() || !integrations->is_object()) return std::nullopt;
  auto enabled = integrations->find("enabledTools");
  if (enabled == integrations->end() || !enabled->is_array()) return std::nullopt;
  std::vector<AiToolId> tools;
  // Entries that are not strings are skipped without spoiling the list: ["codex", 5, "codex"]
  // gives four identifiers, the pair twice.
  for (const auto& word : *enabled)
    if (word.is_string()) append_family(tools, word.get_ref<const std::string&>());
  return tools;
}

}  // namespace

std::optional<std::vector<AiToolId>> configured_ai_tools(const std::filesystem::path& root_dir,
                                                         const std::filesystem::path& config_path) {
  // Tests the optional and not the list in it, so an empty array ends the search here.
  if (auto configured = from_configuration(config_path)) return configured;
  std::vector<AiToolId> tools;
  bool marked = false;
  if (can_examine(root_dir / ".codex")) {
    marked = true;
    append_family(tools, "codex");
  }
  // One test for both entries keeps the pair from being appended twice when both exist.
  if (can_examine(root_dir / ".claude") || can_examine(root_dir / "CLAUDE.md")) {
    marked = true;
    append_family(tools, "claude");
  }
  if (can_examine(root_dir / ".cursor")) {
    marked = true;
    append_family(tools, "cursor");
  }
  if (!marked) return std::nullopt;
  return tools;
}

}  // namespace tarvels::ai_tools
