/*
 * Converts tool ids to and from their JSON names. One table, kNames, serves both directions and
 * the error text, and read_ai_tool_id adds the checks on the JSON value's shape.
 */
#include "ai_integration/ai_tools/ai_tool_id.h"

#include "common/json.h"

namespace tarvels::ai_tools {
namespace {

struct Names {
  std::string_view json;
  std::string_view label;
};

// Indexed by the enum's numeric value, so the rows must keep the order of AiToolId; Cursor is 3
// and needs row 3. A new id needs a row here and an entry in kAiToolIds.
constexpr std::array<Names, 6> kNames{{
    {"codex_desktop", "Codex Desktop"},
    {"claude_desktop", "Claude Desktop"},
    {"vs_code", "VS Code"},
    {"cursor", "Cursor"},
    {"codex_cli", "Codex CLI"},
    {"claude_cli", "Claude CLI"},
}};

// The list is built from kNames, so the message follows the table.
std::string unknown_variant(std::string_view name) {
  std::string text = "unknown variant `" + std::string(name) + "`, expected one of ";
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (i) text += ", ";
    text += "`" + std::string(kNames[i].json) + "`";
  }
  return text;
}

Result<AiToolId> from_name(std::string_view name) {
  if (auto id = ai_tool_from_name(name)) return *id;
  return err(unknown_variant(name));
}

}  // namespace

std::string_view ai_tool_json_name(AiToolId id) { return kNames[static_cast<std::size_t>(id)].json; }
std::string_view ai_tool_label(AiToolId id) { return kNames[static_cast<std::size_t>(id)].label; }

std::optional<AiToolId> ai_tool_from_name(std::string_view name) {
  for (auto id : kAiToolIds)
    if (ai_tool_json_name(id) == name) return id;
  return std::nullopt;
}

Json ai_tool_to_json(AiToolId id) { return Json(std::string(ai_tool_json_name(id))); }

Result<AiToolId> read_ai_tool_id(const Json& value) {
  if (value.is_string()) return from_name(value.get_ref<const std::string&>());
  if (value.is_object()) {
    // Ensures that begin() below has a member to point to; an empty object is refused here.
    if (value.size() != 1) return err("invalid value: map, expected map with a single key");
    auto member = value.begin();
    // The name is judged before its value: {"cursor": null} gives Cursor, {"cursor": 1} a type
    // error, and {"x": 1} the unknown variant error.
    auto id = from_name(member.key());
    if (!id) return id;
    if (!member.value().is_null())
      return err("invalid type: " + json::describe_unexpected(member.value()) + ", expected unit variant");
    return id;
  }
  return err("invalid type: " + json::describe_unexpected(value) + ", expected variant identifier");
}

}  // namespace tarvels::ai_tools
