// The stand-in program against the runs the desktop makes of the shipped one.
#include <gtest/gtest.h>

#include "cli_agent/ai_tool_setup_process/ai_tool_setup_process.h"
#include "cli_agent/bundled_cli/bundled_cli.h"
#include "common/text.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels {
namespace {

using namespace std::chrono_literals;
using Args = std::vector<std::string>;
using ai_tool_setup_process::new_cancel_flag;
using ai_tool_setup_process::ProcessInvocation;
using ai_tool_setup_process::StopTimings;

// The runner's waits, shortened; the rules are the same.
constexpr StopTimings kFast{200ms, 200ms, 5ms};
// Longer waits than kFast, for the one scripted case whose expected output is written after the
// program has been told to stop. With waits of 200ms a loaded machine could cut the program off
// before that line is out.
constexpr StopTimings kPatient{60s, 2s, 5ms};
// The form that ai_tool_setup_process::run takes: the time limit and the stop waits in one value.
// run_invocation gets the same two apart, the limit inside the invocation and the waits as an
// argument.
constexpr ai_tool_setup_process::RunLimits kFastRun{60s, kFast};

// Adds what the tests share: the environment of a desktop session, and a supervised run that folds
// start failure, exit state and printed envelope into one Result, so that a test can ask a single
// ok().
class StandIn : public testing::CliFixture {
 protected:
  // Returned by value, so a test may extend its copy without touching later runs, as with_codex
  // does below. The address is merely handed on in the environment.
  std::vector<EnvPair> session() const {
    return {{"TARVELS_DESKTOP_BRIDGE", "1"},
            {"TARVELS_DESKTOP_ACCESS_TOKEN", "token-1"},
            {"TARVELS_DESKTOP_WORKSPACE", "ws"},
            {"TARVELS_DESKTOP_API_URL", "http://localhost:9"}};
  }

  // A run through the supervised runner, as the folder set-up runs make it;
  // answers the object when it is the envelope's success form.
  Result<Json> envelope_run(const Args& args, const std::optional<std::filesystem::path>& cwd,
                            const std::vector<EnvPair>& env) {
    ProcessInvocation inv;
    inv.program = (resources_ / "bin" / "tarvels").string();
    inv.args = args;
    inv.env = env;
    inv.cwd = cwd;
    // Output past this cap would be cut, and a cut object no longer parses, so an oversized answer
    // shows up below as "unreadable" rather than as a short success.
    inv.stdout_cap = 262144;
    inv.stderr_cap = 65536;
    inv.timeout = 60s;
    // The flag is new for this run and nobody raises it, so the 60s limit is the one thing here
    // that can stop the program early.
    auto r = ai_tool_setup_process::run_invocation(inv, new_cancel_flag(), kFast);
    if (!r) return err(r.error());
    // The output is parsed before the exit state is looked at. A failing program that still
    // printed an object therefore has that object returned as the error text, which says more than
    // an exit code.
    auto parsed = json::parse(text::trim(r->stdout_text));
    if (!parsed || !parsed->is_object()) return err("unreadable: " + r->stdout_text + r->stderr_text);
    // All three must hold for success: a good exit, a run that finished, and no "error" key. A
    // program that exits well but prints {"error":...} counts as failed.
    if (!r->success || !r->finished || parsed->contains("error")) return err(json::dump(*parsed));
    return *parsed;
  }
};

// The rows share one home and run from top to bottom, so later ones build on what earlier ones
// left: the project is linked, its link is relocated to the second folder, and that folder is
// finally uninitialised. Moving a row can change both its own answer and the state checked after
// the loop.
TEST_F(StandIn, AnswersEveryRunOfTheContract) {
  auto project = home_ / "project";
  auto moved = home_ / "moved";
  // Only the project gets a .git folder. That is what makes it a folder candidate in the check at
  // the end, while the second folder is left plain.
  std::filesystem::create_directories(project / ".git");
  std::filesystem::create_directories(moved);
  const std::string p = project.string(), m = moved.string();
  auto sess = session();
  std::vector<EnvPair> codex = {{"TARVELS_CODEX_BINARY", "/usr/bin/codex"}};
  // The list and approve rows take the tool's path alone; the list with sync needs it together
  // with the session, hence the joined copy.
  auto with_codex = sess;
  with_codex.insert(with_codex.end(), codex.begin(), codex.end());

  // An empty env adds nothing to the run, and a cwd of nullopt names no folder for it. Rows that
  // act on the folder they stand in give one; rows that name their folder by --root or --from do
  // not need it.
  struct Run {
    const char* name;
    Args args;
    std::vector<EnvPair> env;
    std::optional<std::filesystem::path> cwd;
    bool bridge;  // through the JSON bridge (else the envelope of the runner)
  } runs[] = {
      {"roots list", {"roots", "list", "--hook-health", "--json"}, codex, std::nullopt, true},
      {"init preview", {"init", "--answers-json", R"({"a":1})", "--dry-run", "--json"}, sess, project, true},
      {"init apply", {"init", "--answers-json", R"({"a":1})", "--yes", "--json"}, sess, project, true},
      {"roots list with sync", {"roots", "list", "--sync", "--hook-health", "--json"}, with_codex, std::nullopt, true},
      {"roots inspect", {"roots", "inspect", "--root", p, "--json"}, {}, std::nullopt, true},
      {"doctor in a folder", {"doctor", "--fix", "--tool", "codex", "--code", "hooks_missing", "--no-report", "--json"},
       {}, project, true},
      {"doctor in HOME", {"doctor", "--fix", "--no-report", "--json"}, {}, home_, true},
      {"link a folder",
       {"init", "--tarvel", "tarvel_abc", "--yes", "--auth", "desktop", "--tools", "claude,codex",
        "--general-guidance", "off", "--git-hook", "leave", "--codex-network-access", "preserve",
        "--codex-command-access", "preserve", "--repository", "none", "--json"},
       sess, project, false},
      {"relocate plan", {"roots", "relocate", "--from", p, "--to", m, "--plan", "--json"}, sess, std::nullopt, false},
      {"relocate", {"roots", "relocate", "--from", p, "--to", m, "--json"}, sess, std::nullopt, false},
      {"codex app folder", {"agent", "tarvel-folder", "--tarvel", "tarvel_abc", "--json"}, sess, std::nullopt, false},
      {"first tarvel",
       {"init", "--new-tarvel", "--name", "Notes", "--visibility", "private", "--auth", "desktop",
        "--codex-network-access", "preserve", "--codex-command-access", "preserve", "--git-hook", "leave",
        "--general-guidance", "off", "--needs-setup", "--yes", "--json"},
       sess, moved, false},
      {"folder candidates", {"folder", "candidates", "--json"}, {}, std::nullopt, false},
      {"roots context", {"roots", "context", "--json"}, {}, std::nullopt, true},
      {"agent device", {"agent", "device", "--json"}, {}, std::nullopt, true},
      {"skills sync", {"skills", "sync", "--built-in-only", "--json"}, sess, std::nullopt, true},
      {"hook repair", {"hooks", "codex", "repair", "--json", "--network-access", "enable", "--preserve-command-access"},
       {}, moved, true},
      {"hook approve", {"hooks", "codex", "approve", "--json"}, codex, moved, true},
      {"disable codex", {"roots", "disable-codex", "--root", m, "--json"}, {}, std::nullopt, true},
      {"uninit preview", {"uninit", "--root", m, "--dry-run", "--json"}, sess, std::nullopt, true},
      {"uninit apply", {"uninit", "--root", m, "--yes", "--json"}, sess, std::nullopt, true},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure. The message is built
  // only when the check fails, so error() is not asked of a good answer.
  for (const auto& r : runs) {
    // The two ways take their last arguments in opposite order: environment then folder for the
    // bridge, folder then environment for envelope_run.
    auto answer = r.bridge ? bundled_cli::run_bundled_cli_json(*app_, r.args, r.env, r.cwd)
                           : envelope_run(r.args, r.cwd, r.env);
    EXPECT_TRUE(answer.ok()) << r.name << ": " << answer.error();
  }

  // Real local state: the registry the desktop reads.
  auto registry = json::parse(testing::slurp(home_ / "Library" / "Application Support" / "tarvels" / "local-roots.json"));
  ASSERT_TRUE(registry.ok()) << registry.error();
  std::vector<std::string> roots;
  for (const auto& e : (*registry)["roots"]) roots.push_back(e["rootDir"].get<std::string>());
  // One root is left. The project's entry went to the second folder with the relocation and ended
  // with "uninit apply"; what remains is the folder under Tarvels made for tarvel_abc by the
  // "agent tarvel-folder" row.
  EXPECT_EQ(roots, (std::vector<std::string>{(home_ / "Tarvels" / "tarvel_abc").string()}));
  // One run beyond the table, which is why the count of logged calls at the end is the number of
  // rows plus one.
  auto candidates = envelope_run({"folder", "candidates", "--json"}, std::nullopt, {});
  ASSERT_TRUE(candidates.ok());
  EXPECT_EQ((*candidates)["candidates"][0]["path"], p);
  // Its link moved away, but its own configuration still names the tarvel.
  EXPECT_EQ((*candidates)["candidates"][0]["selectable"], false);
  EXPECT_EQ((*candidates)["candidates"][0]["tarvel"]["id"], "tarvel_abc");

  // Every run was logged with its arguments.
  EXPECT_EQ(calls().size(), std::size(runs) + 1);
}

// What the first-tarvels offer reads: git folders in HOME, sorted; one in a
// tarvel (by the registry or its own configuration) names it and cannot be
// chosen; the tools it has folders for and the origin's "owner/name".
TEST_F(StandIn, FolderCandidatesSayWhichCanBecomeTarvels) {
  // A null remote leaves the repository without a config file, the case in which the answer must
  // give null for the repository.
  auto make_repo = [&](const char* name, const char* remote) {
    auto folder = home_ / name;
    std::filesystem::create_directories(folder / ".git");
    if (remote) testing::write_text(folder / ".git" / "config", std::string("[core]\n\tbare = false\n[remote \"origin\"]\n\turl = ") + remote + "\n");
    return folder;
  };
  // The folders are made in the order site, api, notes, so the expected order api, notes, site
  // can't come from creation order. The two remotes use the ssh and the https form; both must
  // shrink to owner and name, as in "acme/site", without the ending ".git".
  auto site = make_repo("site", "git@github.com:acme/site.git");
  std::filesystem::create_directories(site / ".claude");
  auto api = make_repo("api", "https://github.com/acme/api.git");
  auto notes = make_repo("notes", nullptr);
  // Has no .git folder and must not be listed; the size check below would find a fourth entry.
  std::filesystem::create_directories(home_ / "plain");
  // "api" is linked through the desktop; "notes" carries a configuration of its own.
  auto linked = envelope_run({"init", "--tarvel", "tarvel_api", "--yes", "--json"}, api, session());
  ASSERT_TRUE(linked.ok()) << linked.error();
  // Written by hand and not through init, so the registry knows nothing of this folder and its own
  // file is the sole source of the tarvel's id.
  std::filesystem::create_directories(notes / ".tarvels");
  testing::write_text(notes / ".tarvels" / "config.json", R"({"tarvelId":"tarvel_notes"})");

  auto answer = envelope_run({"folder", "candidates", "--json"}, std::nullopt, {});
  ASSERT_TRUE(answer.ok()) << answer.error();
  // A null tarvel or repository means that the answer must hold null there. Tools are different: a
  // folder without any has an empty array.
  struct Want {
    std::string name;
    bool selectable;
    Json tarvel;
    Json tools;
    Json repository;
  };
  // The braces make different JSON: {{"id", "tarvel_api"}} is an object with one key, {"claude"}
  // an array with one string. Json::array() is spelled out because empty braces would not give an
  // array.
  std::vector<Want> want = {
      {"api", false, {{"id", "tarvel_api"}}, Json::array(), {{"displayName", "acme/api"}}},
      {"notes", false, {{"id", "tarvel_notes"}}, Json::array(), nullptr},
      {"site", true, nullptr, {"claude"}, {{"displayName", "acme/site"}}},
  };
  const auto& got = (*answer)["candidates"];
  // The sizes must agree before the loop, which indexes the answer by the positions of the
  // expected list; reading past the end of a constant array is undefined.
  ASSERT_EQ(got.size(), want.size()) << json::dump(*answer);
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i]["name"], want[i].name);
    EXPECT_EQ(got[i]["path"], (home_ / want[i].name).string());
    EXPECT_EQ(got[i]["selectable"], want[i].selectable) << want[i].name;
    EXPECT_EQ(got[i]["tarvel"], want[i].tarvel) << want[i].name;
    EXPECT_EQ(got[i]["tools"], want[i].tools) << want[i].name;
    EXPECT_EQ(got[i]["repository"], want[i].repository) << want[i].name;
  }
}

// Saving the desktop's folder settings: answers that name a tarvel bind the
// folder to it with the chosen tools; saving them again keeps the binding.
TEST_F(StandIn, InitAnswersNamingATarvelBindTheFolder) {
  // A plain folder without .git: binding by answers does not depend on a repository.
  auto folder = home_ / "brochure";
  std::filesystem::create_directories(folder);
  const std::string answers = R"({"tarvelId":"tarvel_launch","enabledTools":["claude"],"bindingScope":"family"})";
  // Reads the registry afresh at each call, so the two uses see the file before and after the
  // second save. An unreadable registry gives null, and the comparisons then fail instead of
  // ending the program.
  auto entry = [&]() {
    auto registry = json::parse(testing::slurp(home_ / "Library" / "Application Support" / "tarvels" / "local-roots.json"));
    return registry.ok() ? (*registry)["roots"][0] : Json();
  };
  ASSERT_TRUE(envelope_run({"init", "--answers-json", answers, "--yes", "--json"}, folder, session()).ok());
  auto first = entry();
  EXPECT_EQ(first["rootDir"], folder.string());
  EXPECT_EQ(first["tarvelId"], "tarvel_launch");
  EXPECT_EQ(first["enabledTools"], Json::array({"claude"}));
  // Needed for the last check to mean anything: two missing ids would both be null and compare
  // equal.
  ASSERT_TRUE(first["bindingId"].is_string());
  ASSERT_TRUE(envelope_run({"init", "--answers-json", answers, "--yes", "--json"}, folder, session()).ok());
  EXPECT_EQ(entry()["bindingId"], first["bindingId"]);
}

TEST_F(StandIn, VersionAndMcpForms) {
  auto v = bundled_cli::read_cli_version(resources_ / "bin" / "tarvels");
  // TARVELS_VERSION is a string literal that the compiler joins to the one before it, so the
  // expected text follows the build's version.
  EXPECT_EQ(v, std::optional<std::string>("tarvels " TARVELS_VERSION));
  auto program = (resources_ / "bin" / "tarvels").string();
  // Goes to the runner directly because the answer is an array, which envelope_run would refuse as
  // unreadable.
  auto hosts = ai_tool_setup_process::run(program, {"mcp", "hosts", "--json"}, new_cancel_flag(), kFastRun);
  ASSERT_TRUE(hosts.ok());
  EXPECT_TRUE(hosts->success);
  auto list = json::parse(text::trim(hosts->stdout_text));
  ASSERT_TRUE(list.ok());
  EXPECT_TRUE(list->is_array());
  auto caps = ai_tool_setup_process::run(program, {"mcp", "capabilities", "--json"}, new_cancel_flag(), kFastRun);
  ASSERT_TRUE(caps.ok());
  EXPECT_EQ((*json::parse(text::trim(caps->stdout_text)))["hostSetup"], 1);
  // The arguments that both forms share. The loop copies them before adding its flag, so --dry-run
  // is not still there when --replace is tried.
  Args configure = {"mcp", "configure", "--client", "claude-code", "--endpoint", "http://localhost:9/mcp",
                    "--account-id", "acc", "--user-id", "usr", "--executable", program, "--json"};
  for (const char* last : {"--dry-run", "--replace"}) {
    auto args = configure;
    args.push_back(last);
    auto run = ai_tool_setup_process::run(program, args, new_cancel_flag(), kFastRun);
    ASSERT_TRUE(run.ok());
    auto report = json::parse(text::trim(run->stdout_text));
    ASSERT_TRUE(report.ok()) << run->stdout_text;
    EXPECT_TRUE((*report)["state"].is_string()) << last;
  }
}

// The three sign-ins depend on their order. The first starts an authorization and leaves the
// account signed in, the second finds it so, and the third starts again because it asks for a
// replacement.
TEST_F(StandIn, DesktopSignIn) {
  auto sign_in = [&](bool replace) {
    auto c = bundled_cli::quiet_command(resources_ / "bin" / "tarvels");
    c.args({"auth", "login", "--desktop-provision", "--api-url", "http://localhost:9", "--desktop-user", "u1"});
    if (replace) c.arg("--desktop-replace");
    auto out = c.output();
    EXPECT_TRUE(out.ok());
    // Only the first line is taken as JSON, since more may follow it. Without a newline find gives
    // npos and substr keeps the whole output.
    auto first = out->stdout_bytes.substr(0, out->stdout_bytes.find('\n'));
    EXPECT_TRUE(out->status.success());
    return *json::parse(first);
  };
  auto first = sign_in(false);
  EXPECT_EQ(first["event"], "device_authorization");
  EXPECT_FALSE(first["userCode"].get<std::string>().empty());
  EXPECT_EQ(sign_in(false)["state"], "already_signed_in");
  EXPECT_EQ(sign_in(true)["event"], "device_authorization");
}

TEST_F(StandIn, DelegationServiceReadsItsInputToTheEnd) {
  auto c = bundled_cli::quiet_command(resources_ / "bin" / "tarvels");
  // The parent named is this test's own process, which is alive for as long as the service runs.
  // Both outputs are discarded, so the child can't block on a pipe that nobody reads while the
  // test waits for it.
  c.args({"agent", "serve", "--desktop-session", "--parent-pid", std::to_string(::getpid())})
      .current_dir("/")
      .set_stdin(process::Stdio::piped())
      .set_stdout(process::Stdio::null())
      .set_stderr(process::Stdio::null());
  auto spawned = c.spawn();
  ASSERT_TRUE(spawned.ok()) << spawned.error();
  auto child = std::move(spawned).value();
  ASSERT_TRUE(process::write_all(child.stdin_pipe.get(),
                                 "{\"accessToken\":\"t\",\"apiUrl\":\"http://localhost:9\",\"workspace\":\"w\"}\n"
                                 "{\"announceRunId\":\"aprun_1\",\"instructionSeq\":2}\n")
                  .ok());
  // Closing the pipe is what ends the input. Were it still open, the service would go on waiting
  // for a line and the wait below would not return.
  child.stdin_pipe.reset();
  auto status = child.wait();
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(status->success());
  std::vector<std::string> lines;
  // The log also holds the start of the program with its arguments; entries with a "stdin" key are
  // the lines it read, one entry for each.
  for (const auto& call : calls())
    if (call.contains("stdin")) lines.push_back(call["stdin"].get<std::string>());
  ASSERT_EQ(lines.size(), 2u);
  // The text must come through unchanged, key order and spacing included, since it is compared as
  // a string and not as JSON.
  EXPECT_EQ(lines[1], R"({"announceRunId":"aprun_1","instructionSeq":2})");
  auto locks = home_ / "Library" / "Application Support" / "tarvels" / "agent" / "serve-locks";
  EXPECT_TRUE(std::filesystem::is_empty(locks));  // its lock goes with it
}

TEST_F(StandIn, ScriptedBehaviourUnderTheRunner) {
  // A null stdout_text asks only that the output parses, for the row whose answer comes from the
  // program's real behaviour. The stop waits default to kFast, so a row names them only when it
  // needs others.
  struct Case {
    const char* name;
    const char* scripted;
    std::chrono::milliseconds timeout;
    bool success, timed_out, finished;
    const char* stdout_text;
    StopTimings stop = kFast;
  } cases[] = {
      {"honours cancel", R"({"delay_ms":30000,"cancel":"honour"})", 1ms, false, true, true,
       "{\"ok\":false,\"error\":\"cancelled\"}\n", kPatient},
      {"ignores cancel", R"({"delay_ms":30000,"stdout":"never"})", 1ms, false, true, true, ""},
      {"grandchild holds the output", R"({"stdout":"x","grandchild_ms":30000})", 60s, true, false, true, "x"},
      {"closes its output early", R"({"stdout":"y","close_stdout":true,"linger_ms":20})", 60s, true, false, true, "y"},
      {"scripted real answer", R"({"real":true,"delay_ms":1})", 60s, true, false, true, nullptr},
  };
  for (const auto& c : cases) {
    // Set before each start, because the script decides how the next run behaves. With a delay of
    // 30000ms and a limit of 1ms the first two rows are sure to time out.
    script(*json::parse(c.scripted));
    ProcessInvocation inv;
    inv.program = (resources_ / "bin" / "tarvels").string();
    inv.args = {"folder", "candidates", "--json"};
    inv.stdout_cap = 1024;
    inv.stderr_cap = 1024;
    inv.timeout = c.timeout;
    // Timed out and finished are separate results: the two cancelled rows expect both, as the
    // runner must have seen the program end. The row with a grandchild expects success although
    // another process still holds the output open.
    auto r = ai_tool_setup_process::run_invocation(inv, new_cancel_flag(), c.stop);
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
    EXPECT_EQ(r->success, c.success) << c.name;
    EXPECT_EQ(r->timed_out, c.timed_out) << c.name;
    EXPECT_EQ(r->finished, c.finished) << c.name;
    if (c.stdout_text)
      EXPECT_EQ(r->stdout_text, c.stdout_text) << c.name;
    else
      EXPECT_TRUE(json::parse(r->stdout_text).ok()) << c.name;
  }
  // A flood from the stand-in is drained and cut.
  script(*json::parse(R"({"flood_stdout":1048576})"));
  // 1048576 bytes are written against a cap of 262144, four times as much. The run must still end
  // well within its limit, keep exactly the cap and set the truncated mark.
  ProcessInvocation flood;
  flood.program = (resources_ / "bin" / "tarvels").string();
  flood.stdout_cap = 262144;
  flood.stderr_cap = 65536;
  flood.timeout = 60s;
  auto r = ai_tool_setup_process::run_invocation(flood, new_cancel_flag(), kFast);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->stdout_truncated);
  EXPECT_EQ(r->stdout_text.size(), 262144u);
}

}  // namespace
}  // namespace tarvels
