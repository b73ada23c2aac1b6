/*
 * Pins down the texts, decisions and paths that the manifest code produces. Parsing and writing
 * are tested on strings in memory, while the file reader gets real files in a temporary folder,
 * where the start of the error tells a failed read from a failed parse. The remaining tests cover
 * which automation ids count as managed for a tool and which folder an environment variable leads
 * to. The tests share no state, and the one that changes variables does so through a ScopedEnv.
 */
#include <gtest/gtest.h>

#include "ai_integration/retired_automations/manifest.h"
#include "ai_integration/retired_automations/native.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "fixture.h"

namespace tarvels::retired_automations {
namespace {

using ai_tools::AiToolId;
using namespace retired_automations::testing;

TEST(RetiredAutomationsManifest, MalformedManifestsAreRefusedWithTheReadersReason) {
  struct Case {
    const char* text;
    const char* reason;  // the start of the error
  };
  // A null `entries` is refused here, although a file without the key reads as an empty list. In
  // the same way an entry may leave out `path` or set it to null, but a number there is an error.
  const Case cases[] = {
      {R"({"entries": []})", "missing field `version`"},
      {R"({"version": 1.5})", "invalid type: floating point `1.5`, expected u32"},
      {R"({"version": -1})", "invalid value: integer `-1`, expected u32"},
      {R"({"version": 1, "entries": null})", "invalid type: null, expected a sequence"},
      {R"({"version": 1, "version": 2})", "duplicate field `version`"},
      {R"({"version": 1} x)", "trailing characters"},
      {R"([1, []])", "invalid type: sequence, expected struct AiToolsAutomationManifestFile"},
      {R"({"version": 1, "entries": [{"scopeKey":"s","toolId":"zed","eventId":"e","automationId":"a"}]})",
       "unknown variant `zed`, expected one of `codex_desktop`, `claude_desktop`, `vs_code`, `cursor`, "
       "`codex_cli`, `claude_cli`"},
      {R"({"version": 1, "entries": [{"scopeKey":"s","toolId":"cursor","eventId":"e"}]})",
       "missing field `automationId`"},
      {R"({"version": 1, "entries": [{"scopeKey":"s","toolId":"cursor","eventId":"e","automationId":"a","path":3}]})",
       "invalid type: integer `3`, expected a string"},
  };
  for (const auto& c : cases) {
    auto parsed = parse_manifest(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    // Searching backwards from position 0 can match at the very start alone, so this is a "begins
    // with" test: a reason that turns up later in the message does not pass.
    EXPECT_EQ(parsed.error().rfind(c.reason, 0), 0u) << c.text << " -> " << parsed.error();
    EXPECT_NE(parsed.error().find(" at line 1 column "), std::string::npos) << parsed.error();
  }
}

TEST(RetiredAutomationsManifest, WrittenSortedWithKnownKeysOnly) {
  // Unordered entries, unknown keys, a null path and two entries that differ
  // only by path (they keep their order).
  auto parsed = parse_manifest(R"({"version": 0, "extra": true, "entries": [
    {"scopeKey":"b","toolId":"cursor","eventId":"e","automationId":"a"},
    {"scopeKey":"a","toolId":"vs_code","eventId":"e","automationId":"a","path":"/second","x":1},
    {"scopeKey":"a","toolId":"vs_code","eventId":"e","automationId":"a","path":"/first"},
    {"scopeKey":"a","toolId":"codex_cli","eventId":"e","automationId":"a"},
    {"scopeKey":"a","toolId":"codex_desktop","eventId":"e","automationId":"a"},
    {"scopeKey":"a","toolId":"claude_cli","eventId":"e","automationId":"a","path":null},
    {"scopeKey":"a","toolId":"claude_desktop","eventId":"f","automationId":"a"},
    {"scopeKey":"a","toolId":"claude_desktop","eventId":"e","automationId":"b"},
    {"scopeKey":"a","toolId":"claude_desktop","eventId":"e","automationId":"a"}
  ]})");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  auto text = serialize_manifest(*parsed);
  ASSERT_TRUE(text.ok());
  // Builds one entry with the indentation the writer uses. Without a path the key is left out
  // altogether, which is also what the claude_cli entry with its null path must come to.
  auto line = [](const char* tool, const char* scope, const char* event, const char* id, const char* path = nullptr) {
    std::string s = "    {\n      \"scopeKey\": \"" + std::string(scope) + "\",\n      \"toolId\": \"" + tool +
                    "\",\n      \"eventId\": \"" + event + "\",\n      \"automationId\": \"" + id + "\"";
    if (path) s += ",\n      \"path\": \"" + std::string(path) + "\"";
    return s + "\n    }";
  };
  // The tools have an order of their own, not the alphabetical one: claude_desktop precedes
  // claude_cli. The tool outweighs the event, since claude_desktop with event f comes before
  // claude_cli with event e. The event outweighs the id, since e with id b comes before f with id
  // a. The path takes no part, so "/second" stays ahead of "/first".
  std::string expected = "{\n  \"version\": 1,\n  \"entries\": [\n" + line("claude_desktop", "a", "e", "a") + ",\n" +
                         line("claude_desktop", "a", "e", "b") + ",\n" + line("claude_desktop", "a", "f", "a") +
                         ",\n" + line("claude_cli", "a", "e", "a") + ",\n" + line("codex_desktop", "a", "e", "a") +
                         ",\n" + line("codex_cli", "a", "e", "a") + ",\n" +
                         line("vs_code", "a", "e", "a", "/second") + ",\n" + line("vs_code", "a", "e", "a", "/first") +
                         ",\n" + line("cursor", "b", "e", "a") + "\n  ]\n}";
  EXPECT_EQ(*text, expected);

  // A version of 7 is written unchanged, whereas the 0 read above came out as 1. An empty list
  // closes on its own line as "[]".
  AiToolsAutomationManifestFile seven{7, {}};
  EXPECT_EQ(*serialize_manifest(seven), "{\n  \"version\": 7,\n  \"entries\": []\n}");
}

TEST(RetiredAutomationsManifest, ReadingAMissingEmptyOrUnreadableFile) {
  tarvels::testing::TempDir dir;
  // A file that does not exist is no error: it reads as version 1 without entries.
  auto missing = read_ai_tools_automation_manifest_file(dir / "none.json");
  ASSERT_TRUE(missing.ok());
  EXPECT_EQ(missing->version, 1u);
  EXPECT_TRUE(missing->entries.empty());

  write_text(dir / "no-entries.json", R"({"version": 3})");
  auto no_entries = read_ai_tools_automation_manifest_file(dir / "no-entries.json");
  ASSERT_TRUE(no_entries.ok()) << no_entries.error();
  EXPECT_EQ(no_entries->version, 3u);
  EXPECT_TRUE(no_entries->entries.empty());

  // The byte \xe9 followed by a quote is not valid UTF-8. It sits under an unknown key that would
  // otherwise be ignored, so the refusal comes from the encoding check, under the "read" prefix
  // and not the "parse" one.
  write_text(dir / "latin1.json", "{\"version\": 1, \"entries\": [], \"x\": \"\xe9\"}");
  auto latin1 = read_ai_tools_automation_manifest_file(dir / "latin1.json");
  ASSERT_FALSE(latin1.ok());
  EXPECT_EQ(latin1.error(), "Failed to read AI tools automation manifest: stream did not contain valid UTF-8");

  // A file of white space exists, so it is not treated like a missing one: it goes to the parser
  // and fails there.
  write_text(dir / "blank.json", "  \n");
  auto blank = read_ai_tools_automation_manifest_file(dir / "blank.json");
  ASSERT_FALSE(blank.ok());
  EXPECT_EQ(blank.error().rfind("Failed to parse AI tools automation manifest: ", 0), 0u) << blank.error();

  // A folder in the file's place must not pass for a missing file either. The rest of the message
  // is left unchecked.
  stdfs::create_directories(dir / "folder.json");
  auto folder = read_ai_tools_automation_manifest_file(dir / "folder.json");
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().rfind("Failed to read AI tools automation manifest: ", 0), 0u) << folder.error();
}

TEST(RetiredAutomationsManifest, ManagedIds) {
  struct Case {
    AiToolId tool;
    std::string id;
    bool managed;
  };
  const std::string codex = "tarvels-scheduled-event-codex-";
  const std::string claude = "tarvels-scheduled-event-claude-";
  // The first three cases are managed: the tool's own prefix and sixteen hexadecimal digits in
  // either case. The near misses have 15 or 17 digits, a g, a capital T or the other tool's
  // prefix. "../../../etc/pas" is exactly sixteen characters long, so the length alone would let
  // it through and the digit check has to stop it; that matters because ids become folder names.
  // The last four are well formed but belong to tools that have no managed ids.
  const Case cases[] = {
      {AiToolId::CodexDesktop, codex + "0123456789abcdef", true},
      {AiToolId::CodexDesktop, codex + "0123456789ABCDEF", true},
      {AiToolId::ClaudeDesktop, claude + "aAbBcCdDeEfF0912", true},
      {AiToolId::CodexDesktop, codex + "0123456789abcde", false},
      {AiToolId::CodexDesktop, codex + "0123456789abcdef0", false},
      {AiToolId::CodexDesktop, codex + "0123456789abcdeg", false},
      {AiToolId::CodexDesktop, "Tarvels-scheduled-event-codex-0123456789abcdef", false},
      {AiToolId::ClaudeDesktop, codex + "0123456789abcdef", false},
      {AiToolId::CodexDesktop, claude + "0123456789abcdef", false},
      {AiToolId::ClaudeDesktop, claude + "../../../etc/pas", false},
      {AiToolId::CodexCli, codex + "0123456789abcdef", false},
      {AiToolId::ClaudeCli, claude + "0123456789abcdef", false},
      {AiToolId::Cursor, codex + "0123456789abcdef", false},
      {AiToolId::VsCode, claude + "0123456789abcdef", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_managed_automation_id(c.tool, c.id), c.managed) << ai_tools::ai_tool_json_name(c.tool) << " " << c.id;
}

TEST(RetiredAutomationsManifest, ToolFoldersFromTheirVariables) {
  tarvels::testing::ScopedEnv env;
  // A fixed HOME lets the expected folders be written out in full; none of them has to exist.
  env.set("HOME", "/home/ann");
  struct Case {
    std::optional<std::string> value;
    std::string expected;
  };
  // White space around the value is dropped, and a value with nothing left falls back to the
  // default. A leading "~" stands for HOME when it is alone or followed by a slash; "~user/codex"
  // is not expanded, so it stays relative and is passed over.
  const Case cases[] = {
      {std::nullopt, "/home/ann/.codex"},
      {"", "/home/ann/.codex"},
      {" \t\n", "/home/ann/.codex"},
      {"/opt/codex", "/opt/codex"},
      {"  /opt/codex  ", "/opt/codex"},
      {"~/work/codex", "/home/ann/work/codex"},
      {"~", "/home/ann"},
      // A relative folder counts as no folder given.
      {"codex", "/home/ann/.codex"},
      {"./codex", "/home/ann/.codex"},
      {"~user/codex", "/home/ann/.codex"},
      {"\xff/codex", "/home/ann/.codex"},
  };
  for (const auto& c : cases) {
    env.set("CODEX_HOME", c.value);
    EXPECT_EQ(codex_home(), stdfs::path(c.expected)) << c.value.value_or("(unset)");
  }
  // The two Claude variables follow the same rules: a relative value falls back to the default, an
  // absolute one is taken and "~/" is expanded.
  env.set("CLAUDE_APP_SUPPORT_DIR", "rel").set("CLAUDE_CONFIG_DIR", "rel");
  EXPECT_EQ(claude_app_support_dir(), stdfs::path("/home/ann/Library/Application Support/Claude"));
  EXPECT_EQ(claude_config_dir(), stdfs::path("/home/ann/.claude"));
  env.set("CLAUDE_APP_SUPPORT_DIR", "/a").set("CLAUDE_CONFIG_DIR", "~/b");
  EXPECT_EQ(claude_app_support_dir(), stdfs::path("/a"));
  EXPECT_EQ(claude_config_dir(), stdfs::path("/home/ann/b"));
}

}  // namespace
}  // namespace tarvels::retired_automations
