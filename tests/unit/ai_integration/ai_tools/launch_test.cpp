/*
 * Checks the links that open an AI tool with a prepared prompt, from the encoding of single parts
 * up to the commands that hand the finished link to the system. A request is checked, turned into
 * a prompt, encoded into the link form of its tool, measured against that tool's limits and then
 * given to the opener. The recording opener shows which links got that far, so refusals are
 * checked both by their text and by its unchanged list. Failures set on the opener stay in force,
 * which is why they come last in their tests.
 */
#include "ai_integration/ai_tools/launch.h"

#include <gtest/gtest.h>

#include "ai_integration/ai_tools/ai_launch_urls.h"
#include "common/text.h"
#include "unit/ai_integration/ai_tools/app_support.h"

namespace tarvels::ai_tools {
namespace {

namespace stdfs = std::filesystem;
using testing::AiToolsApp;

TEST(AiToolLaunchUrls, Encoders) {
  // Letters, digits and `-._~` stay as they are. Other characters are encoded byte by byte with
  // capital hex digits: a space becomes %20 rather than a plus sign, and the two-byte ü becomes
  // %C3%BC.
  EXPECT_EQ(encode_url_component("Az09-._~ /\xC3\xBC#%&?="), "Az09-._~%20%2F%C3%BC%23%25%26%3F%3D");
  struct Case {
    const char* path;
    const char* uri;
  };
  const Case cases[] = {
      {"/Users/me/My Repo", "file:///Users/me/My%20Repo"},
      {"C:\\Work\\app", "file:///C:/Work/app"},
      {"\\\\server\\share\\x", "file://server/share/x"},
      {"//server", "file://server"},
      {"/", "file:///"},
      {"a", "file://a"},
      {"", "file://"},
      {"rel/ü", "file://rel/%C3%BC"},
      {"/C:/x", "file:///C:/x"},
      {"/ab:/x", "file:///ab%3A/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(folder_file_uri(c.path), c.uri);
  }
}

TEST(AiToolLaunch, LinkValidation) {
  AiToolsApp t;
  auto with_length = [](std::string prefix, std::size_t n) {
    // Fills up with `a` to exactly n bytes, the prefix included, so the limits can be hit to the
    // byte.
    prefix.resize(n, 'a');
    return prefix;
  };
  const std::string unverified = "Only verified AI tool protocol URLs can be opened.";
  const std::string unencoded = "AI tool URLs must be fully encoded.";
  struct Case {
    std::string url;
    std::string error;  // empty: opened
  };
  const Case cases[] = {
      {"codex://new?", unverified},
      {"codex://new?x", ""},
      {"CODEX://NEW?x", unverified},
      {"claude://code/new", unverified},
      {"claude://code/new?q=1", ""},
      {"claude://claude.ai/new?q=1", ""},
      {"claude://claude.ai/new?", unverified},
      {"vscode://agents/new", unverified},
      {"https://example.com/?x", unverified},
      {with_length("vscode://agents/new? ", 40000), "AI tool URL is too long (40000 bytes; limit is 32000)."},
      {with_length("vscode://agents/new?", 32000), ""},
      {with_length("vscode://agents/new?", 32001), "AI tool URL is too long (32001 bytes; limit is 32000)."},
      {"codex://new?a b", unencoded},
      {"codex://new?a\tb", unencoded},
      {"codex://new?\xC3\xBC", unencoded},
      {"codex://new?a#b", unencoded},
      {"codex://new?a%zz", ""},
      {"codex://new?a%", ""},
  };
  std::vector<std::string> opened;
  for (const auto& c : cases) {
    // Cut to 40 characters, since some links are tens of thousands of bytes long and would flood a
    // failure message.
    SCOPED_TRACE(c.url.substr(0, 40));
    auto a = t.invoke("open_ai_tool_url", {{"url", c.url}});
    if (c.error.empty()) {
      EXPECT_TRUE(a.ok) << a.value.dump();
      EXPECT_TRUE(a.value.is_null());
      opened.push_back(c.url);
    } else {
      EXPECT_FALSE(a.ok);
      EXPECT_EQ(a.value, c.error);
    }
  }
  // The opener has received the accepted links in order and unchanged, and none of the refused
  // ones.
  EXPECT_EQ(t.opener->opened(), opened);

  t.opener->fail_with("xdg-open could not open it: no program is available to open it");
  auto failed = t.invoke("open_ai_tool_url", {{"url", "codex://new?x"}});
  EXPECT_EQ(failed.value, "Failed to open AI tool URL: xdg-open could not open it: no program is available to open it");
  // The opener is still set to fail, but the absent argument is reported first, before it is
  // reached.
  auto missing = t.invoke("open_ai_tool_url");
  EXPECT_EQ(missing.value,
            "invalid args `url` for command `open_ai_tool_url`: command open_ai_tool_url missing required key url");
}

SendWorkstreamToAiToolRequest request(AiToolId tool, std::string root, std::string goal = "Ship it",
                                      std::string name = "Launch", std::string id = "ws_1") {
  // The struct takes id, name and goal in that order, while the parameters above run goal, name,
  // id so that tests can leave off the ones they rarely change. All three are strings, so a mix-up
  // here would compile.
  return {tool, std::move(root), std::move(id), std::move(name), std::move(goal)};
}

Json request_json(const SendWorkstreamToAiToolRequest& r) {
  return {{"toolId", ai_tool_to_json(r.tool_id)}, {"rootDir", r.root_dir}, {"workstreamId", r.workstream_id},
          {"workstreamName", r.workstream_name}, {"goal", r.goal}};
}

TEST(AiToolHandoff, Prompt) {
  // Root, id and name are trimmed, and a goal of spaces counts as empty, so the goal line falls
  // back to the name: "  " and " Name " give "Goal: Name".
  EXPECT_EQ(workstream_handoff_prompt(request(AiToolId::CodexDesktop, " /r ", "  ", " Name ", " ws ")),
            "Continue Tarvels AI session ws in this repo.\n\nRoot: /r\nGoal: Name\n\nStart by running:\n"
            "tarvels get --id ws --json\n\nRead the active plan and attached artifacts, follow AGENTS.md and "
            "CLAUDE.md, preserve unrelated user changes, and implement and verify the work.");
  // With goal and name both blank the line stays, with nothing after its label.
  auto blank = workstream_handoff_prompt(request(AiToolId::CodexDesktop, "/r", " ", " "));
  EXPECT_NE(blank.find("\nGoal: \n"), std::string::npos);
}

TEST(AiToolHandoff, VsCodeLinkAndRefusals) {
  AiToolsApp t;
  auto folder = t.dir.path() / "My Repo";
  stdfs::create_directories(folder);

  auto r = request(AiToolId::VsCode, folder.string());
  auto a = t.invoke("send_workstream_to_ai_tool", {{"request", request_json(r)}});
  ASSERT_TRUE(a.ok) << a.value.dump();
  std::string encoded_parent = t.dir.path().string();
  // Encodes just the slashes, so the expected link is right as long as the temporary folder's path
  // holds no other character that needs encoding.
  encoded_parent = text::replace_all(encoded_parent, "/", "%2F");
  // The folder is encoded twice: first as a file link, where the space in `My Repo` becomes %20,
  // then as a link parameter, where that percent sign becomes %25. The result is My%2520Repo.
  std::string expected = "vscode://agents/new?prompt=" + encode_url_component(workstream_handoff_prompt(r)) +
                         "&workspace=file%3A%2F%2F" + encoded_parent + "%2FMy%2520Repo";
  EXPECT_EQ(a.value, (Json{{"opened", true}, {"message", "Opened a VS Code agent draft"}, {"url", expected}}));
  EXPECT_EQ(t.opener->opened(), std::vector<std::string>{expected});

  // The same request as the list of its values.
  auto as_list = t.invoke("send_workstream_to_ai_tool",
                          {{"request", Json::array({"codex_desktop", folder.string(), "ws_1", "Launch", "Ship it"})}});
  ASSERT_TRUE(as_list.ok) << as_list.value.dump();
  EXPECT_EQ(as_list.value["message"], "Opened a Codex draft");
  // Searching backwards from position 0 can match just at the start, so this tests the beginning
  // of the link. Codex gets the plain folder path, not a file link, and gets it before the prompt.
  EXPECT_EQ(as_list.value["url"].get<std::string>().rfind("codex://new?path=" + encode_url_component(folder.string()) +
                                                              "&prompt=Continue%20Tarvels",
                                                          0),
            0u);

  struct Case {
    const char* name;
    SendWorkstreamToAiToolRequest request;
    std::string error;
  };
  const std::string root = folder.string();
  // Several cases are wrong in two ways and so fix the order of the checks. Cursor is refused
  // anyway, but a folder that doesn't exist is reported first, and so is a bad id. The id ends up
  // in a command line inside the prompt, so it is held to letters, digits, "_" and "-", and a line
  // break at its end is enough to refuse it.
  const Case cases[] = {
      {"missing folder before the tool's refusal", request(AiToolId::Cursor, "/nowhere/at/all"),
       "The selected root directory does not exist: /nowhere/at/all"},
      {"a file is no folder", request(AiToolId::VsCode, testing::standin_program().string()),
       "The selected root directory does not exist: " + testing::standin_program().string()},
      {"cursor", request(AiToolId::Cursor, root), "Cursor prompt and cwd deep links have not been verified yet."},
      {"codex cli", request(AiToolId::CodexCli, root), "Codex CLI terminal launch is not wired yet."},
      {"claude cli", request(AiToolId::ClaudeCli, root), "Claude CLI terminal launch is not wired yet."},
      {"id with a shell word", request(AiToolId::CodexDesktop, root, "g", "n", "ws; rm -rf ~"),
       "The workstream id may only hold letters, digits, \"_\" and \"-\"."},
      {"id with a line break", request(AiToolId::Cursor, root, "g", "n", "ws\n"),
       "The workstream id may only hold letters, digits, \"_\" and \"-\"."},
      {"name with a line break", request(AiToolId::ClaudeDesktop, root, "g", "a\nb"),
       "The workstream name must not hold control characters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto refused = t.invoke("send_workstream_to_ai_tool", {{"request", request_json(c.request)}});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.value, c.error);
  }

  Json partial = request_json(r);
  // Two fields are taken out, and the error names just the first of them in the order of the
  // struct.
  partial.erase("workstreamName");
  partial.erase("goal");
  EXPECT_EQ(t.invoke("send_workstream_to_ai_tool", {{"request", partial}}).value,
            "invalid args `request` for command `send_workstream_to_ai_tool`: missing field `workstreamName`");
  Json bad_tool = request_json(r);
  bad_tool["toolId"] = "vscode";
  EXPECT_EQ(t.invoke("send_workstream_to_ai_tool", {{"request", bad_tool}}).value,
            "invalid args `request` for command `send_workstream_to_ai_tool`: unknown variant `vscode`, expected one "
            "of `codex_desktop`, `claude_desktop`, `vs_code`, `cursor`, `codex_cli`, `claude_cli`");
  EXPECT_EQ(t.invoke("send_workstream_to_ai_tool", {{"request", 5}}).value,
            "invalid args `request` for command `send_workstream_to_ai_tool`: invalid type: integer `5`, expected "
            "struct SendWorkstreamToAiToolRequest");

  t.opener->fail_with("no handler");
  EXPECT_EQ(t.invoke("send_workstream_to_ai_tool", {{"request", request_json(r)}}).value,
            "Failed to open AI tool URL: no handler");
  // The two links opened near the start of this test. Neither the refusals nor the failed opening
  // added to the list.
  EXPECT_EQ(t.opener->opened().size(), 2u);
}

TEST(AiToolHandoff, LinkLimits) {
  AiToolsApp t;
  auto root = t.dir.path().string();
  // The goal fills the prompt up to the wanted size; "a" is one byte in the
  // link, and "ü" six (two bytes, each encoded).
  auto sized = [&](AiToolId tool, std::size_t goal_chars, const std::string& unit = "a") {
    std::string goal;
    for (std::size_t i = 0; i < goal_chars; ++i) goal += unit;
    // The name is empty because a blank goal falls back to it. A name such as "Launch" would add
    // six bytes to the size measured with no goal, and the limits below would be missed.
    return request(tool, root, goal, "");
  };
  // The size of the link with an empty goal, built with the same parameters that the tool's link
  // has. Since `a` takes one byte, a link that measures 500 bytes this way needs 7500 of them to
  // reach 8000.
  auto link_bytes = [&](AiToolId tool) {
    auto r = sized(tool, 0);
    auto prompt = workstream_handoff_prompt(r);
    if (tool == AiToolId::CodexDesktop)
      return ("codex://new?path=" + encode_url_component(root) + "&prompt=" + encode_url_component(prompt)).size();
    if (tool == AiToolId::ClaudeDesktop)
      return ("claude://code/new?q=" + encode_url_component(prompt) + "&folder=" + encode_url_component(root)).size();
    return ("vscode://agents/new?prompt=" + encode_url_component(prompt) +
            "&workspace=" + encode_url_component(folder_file_uri(root)))
        .size();
  };
  // Counts bytes, which equals the number of characters as long as the folder path is plain ASCII.
  auto prompt_chars = workstream_handoff_prompt(sized(AiToolId::ClaudeDesktop, 0)).size();

  struct Case {
    const char* name;
    SendWorkstreamToAiToolRequest request;
    std::string error;  // empty: opened
  };
  // Limits are inclusive: exactly 8000, 32000 or 14000 passes and one more is refused. Claude has
  // two of them, characters in the prompt and bytes in the link. In the last case the prompt has
  // just the allowed 14000 characters, but each ü adds six bytes to the link, so the second limit
  // refuses it. The subtractions are unsigned, so the measured sizes must stay below the limits or
  // the goal would become enormous.
  const Case cases[] = {
      {"Codex at its limit", sized(AiToolId::CodexDesktop, 8000 - link_bytes(AiToolId::CodexDesktop)), ""},
      {"Codex one byte over", sized(AiToolId::CodexDesktop, 8001 - link_bytes(AiToolId::CodexDesktop)),
       "Codex handoff URL is too long (8001 bytes; limit is 8000)."},
      {"VS Code at its limit", sized(AiToolId::VsCode, 32000 - link_bytes(AiToolId::VsCode)), ""},
      {"VS Code one byte over", sized(AiToolId::VsCode, 32001 - link_bytes(AiToolId::VsCode)),
       "VS Code handoff URL is too long (32001 bytes; limit is 32000)."},
      {"Claude prompt at its limit", sized(AiToolId::ClaudeDesktop, 14000 - prompt_chars), ""},
      {"Claude prompt one character over", sized(AiToolId::ClaudeDesktop, 14001 - prompt_chars),
       "Claude handoff prompt is too long (14001 characters; limit is 14000)."},
      {"Claude prompt of two-byte characters", sized(AiToolId::ClaudeDesktop, 14000 - prompt_chars, "\xC3\xBC"),
       "Claude Code handoff URL is too long (" +
           std::to_string(link_bytes(AiToolId::ClaudeDesktop) + 6 * (14000 - prompt_chars)) +
           " bytes; limit is 32000)."},
  };
  std::size_t opened = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = t.invoke("send_workstream_to_ai_tool", {{"request", request_json(c.request)}});
    if (c.error.empty()) {
      ASSERT_TRUE(a.ok) << a.value.dump();
      ++opened;
      ASSERT_EQ(t.opener->opened().size(), opened);
      // The answer returns the very link that was handed to the opener, so a caller can show or
      // copy it.
      EXPECT_EQ(t.opener->opened().back(), a.value["url"]);
    } else {
      EXPECT_EQ(a.value, c.error);
    }
  }
  // Counts once more at the end, because a refused link that was opened after the last accepted
  // one would otherwise go unnoticed.
  EXPECT_EQ(t.opener->opened().size(), opened);
}

}  // namespace
}  // namespace tarvels::ai_tools
