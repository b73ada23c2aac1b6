// Reading the tool and step names, looking at what is installed, and the
// plan preview's JSON form.
#include "ai_integration/ai_cli_setup/probe.h"

#include <gtest/gtest.h>

#include "ai_integration/ai_cli_setup/vendor_addresses.h"
#include "common/json.h"
#include "unit/ai_integration/ai_cli_setup/standins.h"

namespace tarvels::ai_cli_setup {
namespace {

namespace stdfs = std::filesystem;
using testing::StandIns;

// Names are matched exactly, with no change of case and no trimming. Widening this would accept
// spellings that the rows below refuse.
TEST(SetupProbe, ParseKnowsExactlyTheWebInterfacesNames) {
  auto ok = parse("claude_code", "signin_console");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->first, SetupTool::ClaudeCode);
  EXPECT_EQ(ok->second, SetupStep::SigninConsole);
  for (auto [tool, step] : {std::pair{"codex", "install"}, {"codex", "update"}, {"codex", "signin"},
                            {"codex", "signin_sso"}})
    EXPECT_TRUE(parse(tool, step)) << tool << " " << step;
  // The near misses include "claude-code" with a hyphen and "sign_in" with an extra underscore.
  for (auto [tool, step] : {std::pair{"Codex", "install"}, {"claude-code", "install"}, {"codex", "sign_in"},
                            {" codex", "install"}, {"codex", "Install"}, {"", ""}}) {
    auto refused = parse(tool, step);
    ASSERT_FALSE(refused) << tool << " " << step;
    // One message covers an unknown tool and an unknown step alike, so the caller can't tell which
    // part was wrong.
    EXPECT_EQ(refused.error(), "Not a coding tool setup step.");
  }
}

TEST(SetupProbe, FindsTheProgramsOnTheSearchPathAndResolvesTheTool) {
  StandIns s;
  // The third argument puts the program at a path shaped like an npm package instead of in the bin
  // folder, which gets just a link to it.
  auto real = s.add("claude", "", s.root() / "lib" / "node_modules" / "@anthropic-ai" / "claude-code" / "cli.js");
  stdfs::create_symlink(real, s.bin() / "claude");
  s.add("npm", "");
  ProbeInputs in;
  in.login_path = "/nowhere";
  in.process_path = s.bin().string();
  in.home = s.root() / "home";
  in.fixed_folders = {"/also-nowhere"};
  auto r = probe_with(SetupTool::ClaudeCode, in);
  // The parts keep their order: login path, process path, .local/bin in the home folder, fixed
  // folders. Folders that don't exist stay in the text, as "/nowhere" shows.
  EXPECT_EQ(r.search_path, "/nowhere:" + s.bin().string() + ":" + (s.root() / "home/.local/bin").string() +
                               ":/also-nowhere");
  EXPECT_EQ(r.probe.tool, s.bin() / "claude");
  // The expected path is resolved as well, because the temporary folder may itself be reached
  // through a link, as on macOS.
  EXPECT_EQ(r.probe.canonical, stdfs::canonical(real));
  EXPECT_EQ(r.probe.npm, s.bin() / "npm");
  EXPECT_FALSE(r.probe.brew);
  auto planned = ai_cli_install::plan(SetupTool::ClaudeCode, SetupStep::Update, r.probe);
  ASSERT_TRUE(planned.planned);
  // The link bin/claude says nothing about npm. This command can be chosen only because the
  // canonical path leads into node_modules.
  EXPECT_EQ(planned.planned->display, "npm install -g @anthropic-ai/claude-code@latest");
}

TEST(SetupProbe, FallsBackToTheRunnersInstallOnlyWhenThePathHasNone) {
  StandIns s;
  auto runner_codex = s.add("codex", "", s.root() / "runner" / "lib" / "node_modules" / "@openai" / "codex" / "codex");
  // The names the probe asks for are recorded, so the test can tell whether the fallback was used
  // and for which program.
  std::vector<std::string> asked;
  ProbeInputs in;
  in.fixed_folders = {};
  in.runner_install = [&](const std::string& program) -> std::optional<stdfs::path> {
    asked.push_back(program);
    return runner_codex;
  };
  in.process_path = s.bin().string();
  s.add("npm", "");
  auto r = probe_with(SetupTool::Codex, in);
  // brew is missing from the path as well, but the fallback is asked for the tool alone, not for
  // the package managers.
  EXPECT_EQ(asked, std::vector<std::string>{"codex"});
  EXPECT_EQ(r.probe.tool, runner_codex);
  auto planned = ai_cli_install::plan(SetupTool::Codex, SetupStep::Update, r.probe);
  ASSERT_TRUE(planned.planned);
  EXPECT_EQ(planned.planned->display, "npm install -g @openai/codex");

  // With a codex on the path, that one wins and the callback isn't called, although it would still
  // have an answer.
  s.add("codex", "");
  asked.clear();
  EXPECT_EQ(probe_with(SetupTool::Codex, in).probe.tool, s.bin() / "codex");
  EXPECT_TRUE(asked.empty());
}

TEST(SetupProbe, ADanglingToolLinkLeavesTheCanonicalPathOut) {
  StandIns s;
  ProbeInputs in;
  in.fixed_folders = {};
  in.process_path = s.bin().string();
  // Nothing is ever created at this path, so resolving it fails. The probe must carry on, keep the
  // tool path and leave the canonical one unset instead of throwing.
  in.runner_install = [&](const std::string&) -> std::optional<stdfs::path> { return s.bin() / "gone"; };
  auto r = probe_with(SetupTool::Codex, in);
  EXPECT_EQ(r.probe.tool, s.bin() / "gone");
  EXPECT_FALSE(r.probe.canonical);
}

TEST(SetupProbe, PlanViewKeepsItsKeysAndNulls) {
  auto none = ai_cli_install::plan(SetupTool::Codex, SetupStep::SigninSso, {});
  // The whole text is compared, which fixes the order of the keys and shows that an unavailable
  // plan still has command and source, as null.
  EXPECT_EQ(json::dump(plan_view(none)), std::string(R"({"available":false,"command":null,"source":null,"docsUrl":")") +
                                             std::string(ai_cli_install::kCodexDocsUrl) + "\"}");
  auto installer = ai_cli_install::plan(SetupTool::ClaudeCode, SetupStep::Install, {});
  // This compares JSON values and not text. The command is the display line, so the arguments
  // given to bash don't appear in it.
  EXPECT_EQ(plan_view(installer),
            Json({{"available", true},
                  {"command", ai_cli_install::claude_installer_pipeline()},
                  {"source", "Anthropic's installer, as you"},
                  {"docsUrl", std::string(ai_cli_install::kClaudeCodeDocsUrl)}}));
}

}  // namespace
}  // namespace tarvels::ai_cli_setup
