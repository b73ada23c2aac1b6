/*
 * Checks which AI tools a root folder asks for: first from the enabledTools list in its config
 * file, otherwise from marker files and folders directly inside it. One table drives the test.
 * Each row gets a fresh temporary folder, an optional config text and its markers, and the answer
 * of configured_ai_tools is compared whole, order and duplicates included. A readable list without
 * a known word gives an empty list, which differs from the missing value expected when neither the
 * config nor a marker decides.
 */
#include "ai_integration/ai_tools/opt_in.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "unit/support/process.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;
using Tools = std::optional<std::vector<AiToolId>>;
constexpr auto CD = AiToolId::CodexDesktop, CC = AiToolId::CodexCli, LD = AiToolId::ClaudeDesktop,
               LC = AiToolId::ClaudeCli, VS = AiToolId::VsCode, CU = AiToolId::Cursor;

TEST(AiToolOptIn, ConfigurationAndMarkers) {
  struct Case {
    const char* name;
    std::optional<std::string> config;  // nothing: no file
    std::vector<std::string> markers;   // folders, except names ending in "!" (files) or "@" (dangling links)
    // No value and an empty list are different expectations here, so a row has to spell out
    // std::nullopt or an empty vector.
    Tools tools;
  };
  const Case cases[] = {
      {"codex", R"({"integrations":{"enabledTools":["codex"]}})", {}, std::vector{CD, CC}},
      {"words in order, duplicates kept", R"({"integrations":{"enabledTools":["claude","copilot","claude"]}})", {},
       std::vector{LD, LC, VS, LD, LC}},
      {"unknown words give an empty list, markers not examined",
       R"({"integrations":{"enabledTools":["Codex","vscode","vs_code"]}})", {".codex"}, std::vector<AiToolId>{}},
      {"empty list", R"({"integrations":{"enabledTools":[]}})", {".cursor"}, std::vector<AiToolId>{}},
      {"other values skipped", R"({"integrations":{"enabledTools":[1,null,{"a":1},["codex"],"cursor"]}})", {},
       std::vector{CU}},
      {"a string instead of a list: markers", R"({"integrations":{"enabledTools":"codex"}})", {".cursor"},
       std::vector{CU}},
      {"list at the top level: markers", R"({"enabledTools":["codex"]})", {"CLAUDE.md!"}, std::vector{LD, LC}},
      {"invalid JSON: markers", R"({"integrations":)", {".codex"}, std::vector{CD, CC}},
      {"trailing text: markers", R"({"integrations":{"enabledTools":["cursor"]}} x)", {}, std::nullopt},
      {"not UTF-8: markers", "{\"integrations\":{\"enabledTools\":[\"cursor\xFF\"]}}", {}, std::nullopt},
      {"missing file: markers", std::nullopt, {".claude", "CLAUDE.md!"}, std::vector{LD, LC}},
      {"Codex first whatever the order", std::nullopt, {".cursor", ".codex"}, std::vector{CD, CC, CU}},
      {"a plain file counts", std::nullopt, {".codex!"}, std::vector{CD, CC}},
      {"a dangling link does not", std::nullopt, {".codex@"}, std::nullopt},
      {"nothing at all", R"({})", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row keeps the markers of one row from deciding the next.
    testing::TempDir root;
    auto config = root.path() / ".tarvels" / "config.json";
    if (c.config) testing::write_text(config, *c.config);
    for (auto m : c.markers) {
      // The last character picks the kind of marker and is cut off before the path is built, so
      // ".codex!" makes a plain file named ".codex".
      if (m.back() == '!') {
        testing::write_text(root.path() / m.substr(0, m.size() - 1), "");
      } else if (m.back() == '@') {
        // The target "nowhere" is not created, so the link itself exists but following it finds
        // nothing.
        stdfs::create_symlink(root.path() / "nowhere", root.path() / m.substr(0, m.size() - 1));
      } else {
        stdfs::create_directories(root.path() / m);
      }
    }
    EXPECT_EQ(configured_ai_tools(root.path(), config), c.tools);
  }
}

}  // namespace
}  // namespace tarvels::ai_tools
