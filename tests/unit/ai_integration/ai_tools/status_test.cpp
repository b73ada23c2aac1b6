/*
 * Covers the status report on AI tools, from its small parts up to the full command. The first
 * tests call version comparison, scope keys and root selection directly. The later ones set up
 * fake apps, programs and a root registry in a temporary computer, invoke get_ai_tools_status and
 * compare the JSON. The answer joins three lists: the detected tools, the registered roots, and
 * one preference for each pair of root and tool. Apps, programs and the registry must be in place
 * before the command is invoked.
 */
#include "ai_integration/ai_tools/status.h"

#include <gtest/gtest.h>

#include "unit/ai_integration/ai_tools/app_support.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;
using testing::AiToolsApp;
using testing::xml_plist;

// Versions are compared part by part as numbers, and the first difference decides: 26.528 passes
// because 528 is above 527, whatever follows. A shorter version with equal parts falls short, as
// 26.527 does against 26.527.31326. Text after the number, as in "26.600 (beta)", does no harm,
// but a version without a leading number fails, and so does one with a part too large to hold.
TEST(AiToolsStatus, VersionAtLeast) {
  struct Case {
    const char* version;
    bool passes;
  };
  const Case cases[] = {{"26.527.31326", true},  {"26.527.31326.0", true}, {"26.528", true},
                        {"27", true},            {"26.600 (beta)", true},  {"26.527.31325", false},
                        {"26.527", false},       {"beta", false},          {"", false},
                        {"99999999999999999999999.1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(version_at_least(c.version, "26.527.31326"), c.passes);
  }
  // A minimum that is not a number is not met by any version tried here, so the answer is a
  // refusal and not a pass.
  EXPECT_FALSE(version_at_least("1", "x"));
}

// Each of the three parts is trimmed, and a null, absent or empty one becomes "local". Thus " u1 "
// gives u1 and an empty accountId gives local. A colon inside a value is kept as it is, so "a:b"
// yields user:a:b in the key.
TEST(AiToolsStatus, ScopeKeys) {
  struct Case {
    const char* scope;
    std::string key;  // starting with "!": the reader's reason
  };
  // A scope can also be a list, read by position as user, account and workspace. It must then have
  // all three elements, whereas an object may leave out keys and carry unknown ones.
  const Case cases[] = {
      {"null", "user:local:account:local:workspace:local"},
      {R"({})", "user:local:account:local:workspace:local"},
      {R"({"userId":" u1 ","accountId":"","workspace":null})", "user:u1:account:local:workspace:local"},
      {R"({"userId":"a:b","accountId":" acc ","workspace":"w","other":5})", "user:a:b:account:acc:workspace:w"},
      {R"(["u",null,"w"])", "user:u:account:local:workspace:w"},
      {R"({"userId":5})", "!invalid type: integer `5`, expected a string"},
      {R"(["u"])", "!invalid length 1, expected struct AiToolsPreferenceScope with 3 elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    auto key = ai_tools_scope_key(*json::parse(c.scope));
    if (c.key[0] == '!') {
      ASSERT_FALSE(key);
      EXPECT_EQ(key.error(), c.key.substr(1));
    } else {
      ASSERT_TRUE(key) << key.error();
      EXPECT_EQ(*key, c.key);
    }
  }
}

// With no configured list, the first two eligible tools are switched on. A configured list
// replaces that default completely, even when it is empty or names only tools that are not
// eligible. A stale root gets nothing switched on.
TEST(AiToolsStatus, RootSelection) {
  // Builds a detection for each known tool, not only the eligible ones, because the selection is
  // given the full list and has to skip the others itself.
  auto eligible = [](std::vector<AiToolId> ids) {
    std::vector<AiToolDetection> out;
    for (auto id : kAiToolIds) {
      bool yes = std::find(ids.begin(), ids.end(), id) != ids.end();
      out.push_back(detection(id, yes, yes, {}, {}, {}, {}));
    }
    return out;
  };
  using Ids = std::vector<AiToolId>;
  // Three eligible tools, one more than the default takes, so that the limit of two can be seen.
  const Ids all{AiToolId::CodexDesktop, AiToolId::ClaudeDesktop, AiToolId::VsCode};
  struct Case {
    const char* name;
    RootSelectionInput root;
    Ids eligible;
    Ids enabled;
  };
  const Case cases[] = {
      {"defaults: the first two", {"/r", false, std::nullopt}, all, {AiToolId::CodexDesktop, AiToolId::ClaudeDesktop}},
      {"only VS Code", {"/r", false, std::nullopt}, {AiToolId::VsCode}, {AiToolId::VsCode}},
      {"cursor only: no defaults", {"/r", false, Ids{AiToolId::Cursor}}, all, {}},
      {"an empty list", {"/r", false, Ids{}}, all, {}},
      {"copilot without VS Code", {"/r", false, Ids{AiToolId::VsCode}}, {AiToolId::CodexDesktop}, {}},
      {"configured order", {"/r", false, Ids{AiToolId::VsCode, AiToolId::CodexDesktop}}, all,
       {AiToolId::CodexDesktop, AiToolId::VsCode}},
      {"stale", {"/r", true, std::nullopt}, all, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto prefs = root_preferences(c.root, eligible(c.eligible), "user:local:account:local:workspace:local");
    // One preference comes back for each of the six tools, enabled or not, and in the order of
    // kAiToolIds. The order of the configured list has no influence.
    ASSERT_EQ(prefs.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      bool on = std::find(c.enabled.begin(), c.enabled.end(), kAiToolIds[i]) != c.enabled.end();
      EXPECT_EQ(prefs[i].tool_id, kAiToolIds[i]);
      EXPECT_EQ(prefs[i].enabled, on);
      // The defaulted flag follows enabled in each row, including rows where the tool came from a
      // configured list.
      EXPECT_EQ(prefs[i].defaulted, on);
      EXPECT_EQ(prefs[i].root_dir, "/r");
      EXPECT_EQ(prefs[i].scope_key, "user:local:account:local:workspace:local");
    }
  }
}

// The null fields are listed because the comparison is on whole JSON values, where a key holding
// null differs from an absent key. A missing tool gives no unavailableReason either.
Json missing_tool(const char* id, const char* label) {
  return {{"toolId", id},        {"label", label},         {"installStatus", "missing"}, {"canSendPrompt", false},
          {"unavailableReason", nullptr}, {"detectedPath", nullptr}, {"protocolScheme", nullptr}, {"version", nullptr}};
}

TEST(AiToolsStatus, NothingInstalled) {
  AiToolsApp t;
  auto a = t.invoke("get_ai_tools_status");
  ASSERT_TRUE(a.ok) << a.value.dump();
  // The parentheses around the Json value are needed: without them the macro would split its
  // arguments at the commas inside the braces.
  EXPECT_EQ(a.value, (Json{{"roots", Json::array()},
                           {"tools",
                            {missing_tool("codex_desktop", "Codex Desktop"), missing_tool("claude_desktop", "Claude Desktop"),
                             missing_tool("vs_code", "VS Code"), missing_tool("cursor", "Cursor"),
                             missing_tool("codex_cli", "Codex CLI"), missing_tool("claude_cli", "Claude CLI")}},
                           {"preferences", Json::array()}}));
  // A scope of the wrong shape fails the whole command, and the reader's reason is appended to the
  // name of the argument and the command.
  EXPECT_EQ(t.invoke("get_ai_tools_status", {{"scope", {{"userId", 5}}}}).value,
            "invalid args `scope` for command `get_ai_tools_status`: invalid type: integer `5`, expected a string");
  EXPECT_EQ(t.invoke("get_ai_tools_status", {{"scope", "u1"}}).value,
            "invalid args `scope` for command `get_ai_tools_status`: invalid type: string \"u1\", expected struct "
            "AiToolsPreferenceScope");
}

// Writes the list of known roots where the command looks for it under the temporary home. The
// folders named in it need not exist, which is how a test gets a stale root.
void write_registry(const AiToolsApp& t, const std::vector<stdfs::path>& roots) {
  Json registry;
  registry["roots"] = Json::array();
  for (const auto& r : roots) registry["roots"].push_back({{"rootDir", r.string()}});
  testing::write_text(t.pc.home() / "Library" / "Application Support" / "tarvels" / "local-roots.json",
                      registry.dump());
}

// Three apps can take a prompt, but a root without a configured list gets only the first two. The
// second root names just Cursor, which is not installed here, so it gets none.
TEST(AiToolsStatus, InstalledAppsAndRootDefaults) {
  AiToolsApp t;
  t.pc.bundle(t.pc.system_apps(), "Codex.app", xml_plist({"codex"}, {{"CFBundleShortVersionString", "1.0"}}));
  // Placed in the user's own Applications folder, while the other two are in the system one, so
  // that both places are searched.
  t.pc.bundle(t.pc.user_apps(), "Claude.app", xml_plist({"claude"}));
  t.pc.bundle(t.pc.system_apps(), "Visual Studio Code.app", xml_plist({"vscode"}));
  auto plain = t.dir.path() / "plain", cursor_only = t.dir.path() / "cursor";
  testing::write_text(plain / ".tarvels" / "config.json", "{}");
  testing::write_text(cursor_only / ".tarvels" / "config.json", R"({"integrations":{"enabledTools":["cursor"]}})");
  // The folder "gone" is never created, which makes the third root stale.
  write_registry(t, {plain, cursor_only, t.dir.path() / "gone"});

  // The scope mixes a value to trim, an empty one and a null, and the expected scopeKey below
  // shows all three resolved.
  auto a = t.invoke("get_ai_tools_status", {{"scope", {{"userId", " u1 "}, {"accountId", ""}, {"workspace", nullptr}}}});
  ASSERT_TRUE(a.ok) << a.value.dump();
  const auto& tools = a.value["tools"];
  EXPECT_EQ(tools[0], (Json{{"toolId", "codex_desktop"}, {"label", "Codex Desktop"}, {"installStatus", "installed"},
                            {"canSendPrompt", true}, {"unavailableReason", nullptr},
                            {"detectedPath", (t.pc.system_apps() / "Codex.app").string()}, {"protocolScheme", "codex"},
                            {"version", "1.0"}}));
  EXPECT_EQ(tools[1]["detectedPath"], (t.pc.user_apps() / "Claude.app").string());
  EXPECT_EQ(tools[1]["canSendPrompt"], true);
  EXPECT_EQ(tools[2]["canSendPrompt"], true);
  EXPECT_EQ(tools[2]["protocolScheme"], "vscode");

  ASSERT_EQ(a.value["roots"].size(), 3u);
  EXPECT_EQ(a.value["roots"][2]["stale"], true);
  const auto& prefs = a.value["preferences"];
  // Three roots times six tools, the stale root included.
  ASSERT_EQ(prefs.size(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    SCOPED_TRACE(i);
    bool on = i == 0 || i == 1;  // the plain root's first two eligible tools
    // Preferences are grouped by root, then by tool. For i = 7 the root is 7 / 6 = 1 and the tool
    // is 7 % 6 = 1, the second tool of the second root.
    EXPECT_EQ(prefs[i]["rootDir"], a.value["roots"][i / 6]["rootDir"]);
    EXPECT_EQ(prefs[i]["toolId"], ai_tool_json_name(kAiToolIds[i % 6]));
    EXPECT_EQ(prefs[i]["enabled"], on);
    EXPECT_EQ(prefs[i]["defaulted"], on);
    EXPECT_EQ(prefs[i]["scopeKey"], "user:u1:account:local:workspace:local");
  }
}

// Installed and able to take a prompt are separate answers. Each tool here is set up to be found
// but held back for its own reason, except VS Code, which is left out to stay missing.
TEST(AiToolsStatus, DetectionsOfEachTool) {
  AiToolsApp t;
  // A ChatGPT app with the Codex identifier, no scheme, an old version.
  t.pc.bundle(t.pc.system_apps(), "ChatGPT.app",
              xml_plist({}, {{"CFBundleIdentifier", "com.openai.codex"}, {"CFBundleVersion", "26.527.31325"}}));
  // The app declares a scheme, but not claude, so it counts as installed without being able to
  // take a prompt.
  t.pc.bundle(t.pc.system_apps(), "Claude.app", xml_plist({"other"}));
  testing::write_text(t.pc.bin() / "cursor-agent", "");
  // The program is found but fails when run. It still counts as installed and only its version
  // stays null.
  t.pc.program(t.pc.bin(), "codex", "exit 1");
  // The spaces around the output are there to be trimmed, and the text in parentheses is kept as
  // part of the version.
  t.pc.program(t.pc.bin(), "claude", "echo ' 2.1.0 (Claude Code) '");

  auto tools = t.invoke("get_ai_tools_status").value["tools"];
  EXPECT_EQ(tools[0]["detectedPath"], (t.pc.system_apps() / "ChatGPT.app").string());
  EXPECT_EQ(tools[0]["canSendPrompt"], false);
  EXPECT_EQ(tools[0]["unavailableReason"], "Codex is installed, but codex://new support could not be verified.");
  // The plist has no short version string, so the version shown comes from CFBundleVersion.
  EXPECT_EQ(tools[0]["version"], "26.527.31325");
  EXPECT_EQ(tools[1]["unavailableReason"], "Claude Desktop is installed, but claude:// link support could not be verified.");
  EXPECT_EQ(tools[2]["installStatus"], "missing");
  EXPECT_EQ(tools[3], (Json{{"toolId", "cursor"}, {"label", "Cursor"}, {"installStatus", "installed"},
                            {"canSendPrompt", false},
                            {"unavailableReason", "Cursor desktop prompt and cwd deep links have not been verified yet."},
                            {"detectedPath", (t.pc.bin() / "cursor-agent").string()}, {"protocolScheme", "cursor"},
                            {"version", nullptr}}));
  EXPECT_EQ(tools[4]["installStatus"], "installed");
  EXPECT_EQ(tools[4]["version"], nullptr);
  EXPECT_EQ(tools[4]["protocolScheme"], nullptr);
  EXPECT_EQ(tools[4]["unavailableReason"],
            "Codex CLI detection is available, but visible terminal launch is not wired yet.");
  EXPECT_EQ(tools[5]["version"], "2.1.0 (Claude Code)");

  // A new enough version without the scheme can take a prompt.
  t.pc.bundle(t.pc.system_apps(), "ChatGPT.app",
              xml_plist({}, {{"CFBundleIdentifier", "com.openai.codex"}, {"CFBundleVersion", "26.527.31326"}}));
  // The second bundle call reuses the folder and overwrites its Info.plist, so only the last part
  // moved, from 31325 to 31326, the same minimum that VersionAtLeast tests. The command is invoked
  // again because the earlier answer is a copy of the old state.
  tools = t.invoke("get_ai_tools_status").value["tools"];
  EXPECT_EQ(tools[0]["canSendPrompt"], true);
  EXPECT_EQ(tools[0]["unavailableReason"], nullptr);
}

}  // namespace
}  // namespace tarvels::ai_tools
