// The commands chosen for each tool, step and installation, the search PATH,
// and the clean-up of what those commands print.
#include "ai_integration/ai_cli_setup/install_plan.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ai_integration/ai_cli_setup/vendor_addresses.h"
#include "support/temp_dir.h"

namespace tarvels::ai_cli_install {
namespace {

namespace stdfs = std::filesystem;

// The cases use these two paths as plain text. The tests create nothing there, so a plan has to
// come from the contents of the Probe alone. In a row's program column, the path converts to a
// string on its own.
const stdfs::path kBrew = "/opt/homebrew/bin/brew";
const stdfs::path kNpm = "/usr/local/bin/npm";

// One row holds the question (tool, step, probe) and the answer wanted. When program is empty, the
// loop stops after the documentation address and leaves args, display and source unread.
struct PlanCase {
  const char* name;
  SetupTool tool;
  SetupStep step;
  Probe probe;
  // Empty: no plan.
  std::string program;
  // The arguments are compared one by one and don't include the program. The display text joins
  // them to the bare tool name: kBrew with {"upgrade", "claude-code"} is shown as "brew upgrade
  // claude-code", without the folder.
  std::vector<std::string> args;
  std::string display;
  std::string source;
};

// Both package managers are present unless a row turns them off, so a missing one stands out in
// the table: (..., false, true) means no brew but npm. Without a canonical path that field stays
// unset, as it does when a link can't be resolved.
Probe tool_at(std::string tool, std::optional<std::string> canonical = std::nullopt, bool brew = true,
              bool npm = true) {
  Probe p;
  p.tool = stdfs::path(tool);
  if (canonical) p.canonical = stdfs::path(*canonical);
  if (brew) p.brew = kBrew;
  if (npm) p.npm = kNpm;
  return p;
}

// Three different things decide the command. An install looks at the package managers, or at
// nothing for Claude Code. An update looks at where the canonical path lies. A sign-in runs the
// tool path that was found.
TEST(InstallPlan, AnswersTheCommandOfEachToolStepAndOrigin) {
  // The same text serves twice, as the last argument to bash and as the command shown to the user,
  // so the two can't drift apart.
  const auto pipeline = claude_installer_pipeline();
  const Probe everything = tool_at("/usr/local/bin/claude");
  const Probe nothing;
  // This probe has both managers but no tool. It shows that brew wins over npm for a Codex
  // install, and that update and sign-in have no plan without the tool, even with a manager at
  // hand.
  Probe brew_and_npm;
  brew_and_npm.brew = kBrew;
  brew_and_npm.npm = kNpm;
  Probe npm_only;
  npm_only.npm = kNpm;

  // An update must go through the manager that owns the installation. With /usr/local/bin/claude
  // resolving into node_modules/@anthropic-ai/claude-code, npm is chosen although brew is present
  // too. If the owning manager is missing there is no plan, and the other manager doesn't step in.
  // For an installation of neither kind, Claude Code runs its own updater from the unresolved
  // path, while Codex has no plan.
  const std::vector<PlanCase> cases = {
      {"claude install ignores the probe", SetupTool::ClaudeCode, SetupStep::Install, everything, "/bin/bash",
       {"-o", "pipefail", "-c", pipeline}, pipeline, "Anthropic's installer, as you"},
      {"claude install on a bare computer", SetupTool::ClaudeCode, SetupStep::Install, nothing, "/bin/bash",
       {"-o", "pipefail", "-c", pipeline}, pipeline, "Anthropic's installer, as you"},
      {"codex install prefers brew", SetupTool::Codex, SetupStep::Install, brew_and_npm, kBrew,
       {"install", "--cask", "codex"}, "brew install --cask codex", "Homebrew, as you"},
      {"codex install through npm", SetupTool::Codex, SetupStep::Install, npm_only, kNpm,
       {"install", "-g", "@openai/codex"}, "npm install -g @openai/codex", "npm, as you"},
      {"codex install without either", SetupTool::Codex, SetupStep::Install, nothing, "", {}, "", ""},
      {"update without the tool", SetupTool::ClaudeCode, SetupStep::Update, brew_and_npm, "", {}, "", ""},
      {"claude update of the latest cask", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/opt/homebrew/bin/claude", "/opt/homebrew/Caskroom/claude-code@latest/2.0/claude"), kBrew,
       {"upgrade", "claude-code@latest"}, "brew upgrade claude-code@latest", "Homebrew, as you"},
      {"claude update of the plain cask", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/opt/homebrew/bin/claude", "/opt/homebrew/Caskroom/claude-code/2.0/claude"), kBrew,
       {"upgrade", "claude-code"}, "brew upgrade claude-code", "Homebrew, as you"},
      {"claude update follows the link into npm", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/usr/local/bin/claude", "/usr/local/lib/node_modules/@anthropic-ai/claude-code/cli.js"), kNpm,
       {"install", "-g", "@anthropic-ai/claude-code@latest"}, "npm install -g @anthropic-ai/claude-code@latest",
       "npm, as you"},
      {"claude update of its own installer keeps the unresolved path", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/Users/x/.local/bin/claude", "/Users/x/.local/share/claude/versions/2.0"),
       "/Users/x/.local/bin/claude", {"update"}, "claude update", "Claude Code's own updater"},
      {"claude cask update without brew", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/x/claude", "/opt/homebrew/Caskroom/claude-code/2.0/claude", false, true), "", {}, "", ""},
      {"claude npm update without npm", SetupTool::ClaudeCode, SetupStep::Update,
       tool_at("/x/claude", "/x/node_modules/@anthropic-ai/claude-code/cli.js", true, false), "", {}, "", ""},
      {"codex update of the latest cask", SetupTool::Codex, SetupStep::Update,
       tool_at("/opt/homebrew/bin/codex", "/opt/homebrew/Caskroom/codex@latest/0.5/codex"), kBrew,
       {"upgrade", "--cask", "codex"}, "brew upgrade --cask codex", "Homebrew, as you"},
      {"codex update through npm", SetupTool::Codex, SetupStep::Update,
       tool_at("/usr/local/bin/codex", "/usr/local/lib/node_modules/@openai/codex/bin/codex.js"), kNpm,
       {"install", "-g", "@openai/codex"}, "npm install -g @openai/codex",
       "npm, as you (it installs the newest version)"},
      {"codex update of another installation", SetupTool::Codex, SetupStep::Update,
       tool_at("/usr/local/bin/codex", "/usr/local/bin/codex"), "", {}, "", ""},
      {"claude sign-in", SetupTool::ClaudeCode, SetupStep::Signin, tool_at("/b/claude", "/c/claude"), "/b/claude",
       {"auth", "login", "--claudeai"}, "claude auth login --claudeai", "Claude Code's own sign-in, in your browser"},
      {"claude console sign-in", SetupTool::ClaudeCode, SetupStep::SigninConsole, tool_at("/b/claude"), "/b/claude",
       {"auth", "login", "--console"}, "claude auth login --console", "Claude Code's own sign-in, in your browser"},
      {"claude sso sign-in", SetupTool::ClaudeCode, SetupStep::SigninSso, tool_at("/b/claude"), "/b/claude",
       {"auth", "login", "--sso"}, "claude auth login --sso", "Claude Code's own sign-in, in your browser"},
      {"codex sign-in", SetupTool::Codex, SetupStep::Signin, tool_at("/b/codex"), "/b/codex", {"login"},
       "codex login", "Codex's own sign-in with ChatGPT, in your browser"},
      {"codex console sign-in", SetupTool::Codex, SetupStep::SigninConsole, tool_at("/b/codex"), "", {}, "", ""},
      {"codex sso sign-in", SetupTool::Codex, SetupStep::SigninSso, tool_at("/b/codex"), "", {}, "", ""},
      {"sign-in without the tool", SetupTool::ClaudeCode, SetupStep::Signin, brew_and_npm, "", {}, "", ""},
  };
  for (const auto& c : cases) {
    // The rows share one set of assertions, so a failure message needs the row's name to show
    // which one broke.
    SCOPED_TRACE(c.name);
    auto result = plan(c.tool, c.step, c.probe);
    // This stands before the branch on purpose: the documentation address must be there even when
    // no command can be offered.
    EXPECT_EQ(result.docs_url, c.tool == SetupTool::ClaudeCode ? kClaudeCodeDocsUrl : kCodexDocsUrl);
    if (c.program.empty()) {
      EXPECT_FALSE(result.planned);
      continue;
    }
    // The lines below read through planned, so an absent plan has to end the test here. That also
    // skips the rows after it.
    ASSERT_TRUE(result.planned);
    EXPECT_EQ(result.planned->program, c.program);
    EXPECT_EQ(result.planned->args, c.args);
    EXPECT_EQ(result.planned->display, c.display);
    EXPECT_EQ(result.planned->source, c.source);
    EXPECT_EQ(result.planned->docs_url, result.docs_url);
  }
}

// Several curl options carry the promise in the test's name: "--proto =https" refuses any other
// scheme, also after a redirect that -L follows, and -f turns an HTTP error into a failing exit
// instead of passing the error page on to bash.
TEST(InstallPlan, TheInstallerFetchesOnlyOverHttpsAndFailsTheCommandWhenTheDownloadFails) {
  EXPECT_EQ(claude_installer_pipeline(), "curl --proto =https --tlsv1.2 -fsSL https://claude.ai/install.sh | bash");
  // An empty probe is enough, because this install depends on nothing found on the computer.
  auto p = plan(SetupTool::ClaudeCode, SetupStep::Install, {});
  ASSERT_TRUE(p.planned);
  // Without pipefail the pipeline would report the status of its last command. After a failed
  // download that is a bash with empty input, which exits with 0, and the install would look
  // successful. The index counts from "-o" at 0.
  EXPECT_EQ(p.planned->args[1], "pipefail");
}

// None of these paths needs to exist, as the answer comes from the text. Backslashes count as
// separators, letter case matters ("caskroom" gives Other), and the package name must match as a
// whole, so @openai/codex-cli is not taken for @openai/codex.
TEST(InstallPlan, OriginIsReadFromThePathText) {
  struct Case {
    SetupTool tool;
    const char* path;
    InstallOrigin origin;
  } cases[] = {
      {SetupTool::ClaudeCode, "/opt/homebrew/Caskroom/claude-code@latest/1/claude", InstallOrigin::CaskLatest},
      {SetupTool::ClaudeCode, "/opt/homebrew/Caskroom/claude-code/1/claude", InstallOrigin::Cask},
      {SetupTool::ClaudeCode, "C:\\x\\node_modules\\@anthropic-ai\\claude-code\\cli.js", InstallOrigin::Npm},
      {SetupTool::ClaudeCode, "/opt/homebrew/caskroom/claude-code/1/claude", InstallOrigin::Other},
      {SetupTool::ClaudeCode, "/opt/homebrew/Caskroom/codex/1/codex", InstallOrigin::Other},
      {SetupTool::Codex, "/opt/homebrew/Caskroom/codex@latest/1/codex", InstallOrigin::CaskLatest},
      {SetupTool::Codex, "/opt/homebrew/Caskroom/codex/1/codex", InstallOrigin::Cask},
      {SetupTool::Codex, "/lib/node_modules/@openai/codex/bin/codex.js", InstallOrigin::Npm},
      {SetupTool::Codex, "/lib/node_modules/@openai/codex-cli/bin/codex.js", InstallOrigin::Other},
  };
  // The tool is part of the question: Caskroom/codex is Cask for Codex but Other for Claude Code,
  // so one tool's package is never mistaken for the other's in these rows.
  for (const auto& c : cases) EXPECT_EQ(origin(c.tool, c.path), c.origin) << c.path;
}

// Order matters, since the first folder holding a program wins. The parts are joined from the
// first path, the second path, .local/bin under the home folder, and then the fixed folders.
TEST(InstallPlan, CommandPathPrefersTheFirstSpellingOfEachFolder) {
  // "/b/" and "/b" count as the same folder. The first one met keeps its place and its slash, so
  // "/b" from the second path is dropped, as are the empty parts after "/c:".
  EXPECT_EQ(command_path("/a:/b/", "/b:/c::", stdfs::path("/Users/x")),
            "/a:/b/:/c:/Users/x/.local/bin:/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin");
  // A fixed folder that was already named isn't added again: "/usr/bin/" stays in front with its
  // slash, and the later "/usr/bin" is left out.
  EXPECT_EQ(command_path("/usr/bin/", std::nullopt, stdfs::path("/h")),
            "/usr/bin/:/h/.local/bin:/opt/homebrew/bin:/usr/local/bin:/bin:/usr/sbin:/sbin");
  // The bare root "/" is dropped as well, and without a home folder no .local/bin is added.
  EXPECT_EQ(command_path(std::nullopt, "/p:/", std::nullopt),
            "/p:/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin");
  // The fourth argument replaces the fixed folders instead of adding to them. Tests elsewhere use
  // this to keep the computer's real programs out of a search.
  EXPECT_EQ(command_path(std::nullopt, std::nullopt, std::nullopt, {"/f"}), "/f");
}

// A relative part would be looked up from whatever the working directory happens to be, so such
// parts are passed over, like empty ones.
TEST(InstallPlan, FindOnSkipsRelativeAndEmptyPartsAndFollowsLinks) {
  tarvels::testing::TempDir dir;
  stdfs::create_directories(dir / "a" / "tool");  // a folder of that name is no program
  stdfs::create_directories(dir / "b");
  stdfs::create_directories(dir / "real");
  // The temporary stream creates the file and closes it at the end of the statement. The file gets
  // no execute permission, and the search is still expected to find it.
  std::ofstream(dir / "real" / "tool") << "";
  stdfs::create_symlink(dir / "real" / "tool", dir / "b" / "tool");
  const auto a = (dir / "a").string(), b = (dir / "b").string();
  // The parts are tried in order: "bin" is relative, the next is empty, a/tool is a folder, and
  // b/tool is a link to a file and ends the search before real/ is reached.
  auto found = find_on("bin::" + a + ":" + b + ":" + (dir / "real").string(), "tool");
  ASSERT_TRUE(found);
  // The answer is the link itself and not its target. An update or sign-in may run this path,
  // while the resolved one is kept apart as the canonical path.
  EXPECT_EQ(*found, dir / "b" / "tool");
  EXPECT_FALSE(find_on("bin:" + a, "tool"));
  EXPECT_FALSE(find_on("", "tool"));
}

// The result is what may be shown of one output line; a line with nothing visible left gives no
// value rather than an empty string.
TEST(InstallPlan, DisplayLineRemovesControlsTrimsAndCuts) {
  const std::string esc = "\x1b";
  struct Case {
    std::string line;
    std::optional<std::string> shown;
  } cases[] = {
      {esc + "[32mDone" + esc + "[0m", "Done"},
      {"a\tb", "a b"},
      {esc + "[1;2", std::nullopt},
      {"  \t " + esc + "[2K\r", std::nullopt},
      {esc + "]x" + esc, "x"},
      {"bell\x07 and del\x7f and \xc2\x85next", "bell and del and next"},
      {"\xe2\x80\x83 wide space \xe3\x80\x80", "wide space"},
      {"caf\xc3\xa9 \xe2\x9c\x93", "caf\xc3\xa9 \xe2\x9c\x93"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},
      {"", std::nullopt},
  };
  // Some rows are easy to misread. An escape sequence cut off before its final letter swallows the
  // rest. A tab becomes a space, while other controls vanish. The trim also covers wide Unicode
  // spaces, and a byte that isn't valid UTF-8 turns into the replacement character.
  for (const auto& c : cases) EXPECT_EQ(display_line(c.line), c.shown) << c.line;

  EXPECT_EQ(display_line(std::string(300, 'x')), std::string(240, 'x'));
  std::string accents;
  // Each turn adds one accented letter of two bytes, so the text has 250 characters in 500 bytes.
  // A cut at 240 bytes would leave just 120 letters.
  for (int i = 0; i < 250; ++i) accents += "\xc3\xa9";
  EXPECT_EQ(display_line(accents)->size(), 480u);  // 240 characters, not bytes
}

TEST(InstallPlan, SignInUrlAcceptsOnlyTheVendorsHostsOverHttps) {
  // The refused rows pin down the host check. A subdomain needs a dot before the known name, so
  // notclaude.ai fails, and the name must end the host, so claude.ai.evil.example fails too. User
  // names, ports other than 443 and a scheme in capitals are refused as well.
  struct Case {
    const char* text;
    std::optional<std::string> url;
  } cases[] = {
      {"Open https://claude.ai/oauth/authorize?code=1&state=2 to sign in",
       "https://claude.ai/oauth/authorize?code=1&state=2"},
      {"(see https://console.anthropic.com/login).", "https://console.anthropic.com/login"},
      {"visit \"https://auth.openai.com/authorize?x=1\";", "https://auth.openai.com/authorize?x=1"},
      {"<https://chatgpt.com/auth>", "https://chatgpt.com/auth"},
      {"go:https://platform.claude.com/x],", "https://platform.claude.com/x"},
      {"https://CLAUDE.AI/Path", "https://CLAUDE.AI/Path"},
      {"https://claude.ai:443/x", "https://claude.ai:443/x"},
      {"https://claude%2Eai/x", "https://claude%2Eai/x"},
      {"https://anthropic.com", "https://anthropic.com"},
      {"http://claude.ai/login", std::nullopt},
      {"HTTPS://claude.ai/login", std::nullopt},
      {"https://notclaude.ai/login", std::nullopt},
      {"https://evilopenai.com/login", std::nullopt},
      {"https://claude.ai.evil.example/login", std::nullopt},
      {"https://claude.ai./login", std::nullopt},
      {"https://user@claude.ai/login", std::nullopt},
      {"https://:secret@claude.ai/login", std::nullopt},
      {"https://evil.example\\@claude.ai/", std::nullopt},
      {"https://evil.example#@claude.ai/", std::nullopt},
      {"https://evil.example?@claude.ai/", std::nullopt},
      {"https://claude.ai:8443/login", std::nullopt},
      {"https://claude.ai:99999/login", std::nullopt},
      {"https://claude.ai:x/login", std::nullopt},
      {"https://xn--claude-9ua.ai/", std::nullopt},
      {"https://cl\xc3\xa1ude.ai/", std::nullopt},
      {"https://[::1]/", std::nullopt},
      {"https://127.0.0.1/", std::nullopt},
      {"https:///", std::nullopt},
      {"no address here", std::nullopt},
      // Only the first address of a piece is tried.
      {"https://evil.example/https://claude.ai/x", std::nullopt},
      // The first accepted address wins.
      {"https://evil.example/x https://openai.com/a https://claude.ai/b", "https://openai.com/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(sign_in_url(c.text), c.url) << c.text;
}

}  // namespace
}  // namespace tarvels::ai_cli_install
