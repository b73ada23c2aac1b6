/*
 * Checks the text forms of the AI tool ids in both directions: the names written to JSON, the
 * labels shown to people, and the reading back with its exact error texts. The first test walks
 * the id list and sends its entries through writing and reading, while the second feeds
 * hand-written JSON to the reader alone. Both depend on the order of the ids, in the list and in
 * the error text.
 */
#include "ai_integration/ai_tools/ai_tool_id.h"

#include <gtest/gtest.h>

#include "common/json.h"

namespace tarvels::ai_tools {
namespace {

// Begins with the closing backtick of the refused name, so a case appends it straight after that
// name. The names stand in the order of kAiToolIds.
constexpr const char* kUnknownTail =
    "`, expected one of `codex_desktop`, `claude_desktop`, `vs_code`, `cursor`, `codex_cli`, `claude_cli`";

TEST(AiToolId, NamesLabelsAndOrder) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"codex_desktop", "Codex Desktop"}, {"claude_desktop", "Claude Desktop"}, {"vs_code", "VS Code"},
      {"cursor", "Cursor"},               {"codex_cli", "Codex CLI"},           {"claude_cli", "Claude CLI"}};
  ASSERT_EQ(kAiToolIds.size(), expected.size());
  for (std::size_t i = 0; i < kAiToolIds.size(); ++i) {
    // The enumerator's number must equal its place in the list, counted from 0, so reordering just
    // one of the two fails here.
    EXPECT_EQ(static_cast<std::size_t>(kAiToolIds[i]), i);
    EXPECT_EQ(ai_tool_json_name(kAiToolIds[i]), expected[i].first);
    EXPECT_EQ(ai_tool_label(kAiToolIds[i]), expected[i].second);
    auto back = read_ai_tool_id(ai_tool_to_json(kAiToolIds[i]));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, kAiToolIds[i]);
  }
}

TEST(AiToolId, Reading) {
  struct Case {
    const char* json;
    std::optional<AiToolId> id;
    std::string error;
  };
  // A name may also come as an object with that name as its single key and null as its value.
  // Matching is exact: capitals, spaces and shortened names are refused, and the error quotes the
  // text unchanged. A wrong key is reported by name, a wrong value under a right key by its type.
  const Case cases[] = {
      {R"("cursor")", AiToolId::Cursor, ""},
      {R"({"claude_cli":null})", AiToolId::ClaudeCli, ""},
      {R"("Cursor")", std::nullopt, std::string("unknown variant `Cursor") + kUnknownTail},
      {R"(" cursor")", std::nullopt, std::string("unknown variant ` cursor") + kUnknownTail},
      {R"("vscode")", std::nullopt, std::string("unknown variant `vscode") + kUnknownTail},
      {R"("codex")", std::nullopt, std::string("unknown variant `codex") + kUnknownTail},
      {R"({"codex":null})", std::nullopt, std::string("unknown variant `codex") + kUnknownTail},
      {R"({"claude_cli":true})", std::nullopt, "invalid type: boolean `true`, expected unit variant"},
      {R"({"claude_cli":null,"cursor":null})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"({})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"(3)", std::nullopt, "invalid type: integer `3`, expected variant identifier"},
      {R"(null)", std::nullopt, "invalid type: null, expected variant identifier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto id = read_ai_tool_id(*json::parse(c.json));
    if (c.id) {
      ASSERT_TRUE(id) << id.error();
      EXPECT_EQ(*id, *c.id);
    } else {
      ASSERT_FALSE(id);
      EXPECT_EQ(id.error(), c.error);
    }
  }
}

}  // namespace
}  // namespace tarvels::ai_tools
