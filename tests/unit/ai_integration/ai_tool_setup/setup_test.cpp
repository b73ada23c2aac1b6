#include "ai_integration/ai_tool_setup/setup.h"

#include <gtest/gtest.h>

#include <future>

#include "unit/ai_integration/ai_tool_setup/support.h"

namespace tarvels::ai_tool_setup {
namespace {

using testing::SetupApp;
using Calls = std::vector<std::vector<std::string>>;

// What this build's interface asks for: the stand-in's endpoint in a build
// made for one.
const std::string kEndpoint = service_mcp_endpoint();

// Complete arguments for a run. The default operation id "op-1" is the one the cancel tests aim
// at.
Json run_args(const std::string& tool, bool replace = false, const std::string& url = kEndpoint,
              const std::string& action = "configure", const std::string& id = "op-1") {
  return {{"tool", tool},       {"mcpUrl", url},       {"operationId", id}, {"action", action},
          {"replace", replace}, {"accountId", "acct"}, {"userId", "user"}};
}

// Inspection takes no operation id, action or replace flag: it is a dry run and can't be cancelled
// by id.
Json inspect_args(const std::string& tool, const std::string& url = kEndpoint) {
  return {{"tool", tool}, {"mcpUrl", url}, {"accountId", "acct"}, {"userId", "user"}};
}

// Builds the full argument vector expected in the log. Without a last flag it has 13 elements,
// ending with "--json"; "--replace" or "--dry-run" is added after that. The order matters because
// whole vectors are compared.
std::vector<std::string> configure_call(const SetupApp& fx, const std::string& client, const std::string& last) {
  std::vector<std::string> v{"mcp",       "configure", "--client",     client, "--endpoint", kEndpoint,
                             "--account-id", "acct",   "--user-id",    "user", "--executable",
                             fx.program().string(),    "--json"};
  if (!last.empty()) v.push_back(last);
  return v;
}

// The call expected before every configure run, whether it is a real setup or a dry run.
const std::vector<std::string> kProbe{"mcp", "capabilities", "--json"};

TEST(McpSetup, EndpointFollowsTheServiceOriginOfTheBuild) {
  struct Case {
    std::string_view origin, endpoint;
  };
  // An empty origin selects the deployed service. Otherwise "/mcp" is appended to the origin, and
  // its scheme and port are kept.
  for (auto [origin, endpoint] : {Case{"", "https://tarvels.app/mcp"},
                                  Case{"http://localhost:4517", "http://localhost:4517/mcp"},
                                  Case{"http://127.0.0.1:26360", "http://127.0.0.1:26360/mcp"}})
    EXPECT_EQ(mcp_endpoint_for(origin), endpoint) << origin;
  // Fails when the build stops handing the set-up its service origin.
  EXPECT_EQ(service_mcp_endpoint(), mcp_endpoint_for(TARVELS_SERVICE_ORIGIN));
}

TEST(McpSetup, EndpointMustBeTheServiceEndpoint) {
  // Pins the length of the message, so an accidental change in its wording is noticed here.
  EXPECT_EQ(std::string_view(kEndpointMismatch).size(), 65u);

  SetupApp fx;
  // The comparison is on the exact text: another case in the host name, a leading space or a
  // trailing slash is refused, even where a URL parser might treat the two as equal. The last
  // entry cuts the four characters of "/mcp" off the end, leaving the bare origin.
  std::vector<std::string> refused{"http://tarvels.app/mcp", "https://evil.example/mcp", "https://user:pw@tarvels.app/mcp",
                                   "https://tarvels.app/mcp/", "https://tarvels.app/other", "https://TARVELS.app/mcp",
                                   " https://tarvels.app/mcp", "https://tarvels.app/mcp?x=1", "not a url", "",
                                   kEndpoint + "/", " " + kEndpoint, kEndpoint + "?x=1",
                                   kEndpoint.substr(0, kEndpoint.size() - 4)};
  // A build for a stand-in refuses the deployed service's endpoint.
  if (mcp_endpoint_for("") != kEndpoint) refused.push_back(mcp_endpoint_for(""));
  // Both commands must refuse each address, since inspection passes the endpoint to the program as
  // well.
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    auto run = fx.invoke("run_ai_tool_setup", run_args("codex", false, url));
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.value, kEndpointMismatch);
    auto inspected = fx.invoke("inspect_ai_tool_setup", inspect_args("codex", url));
    EXPECT_FALSE(inspected.ok);
    EXPECT_EQ(inspected.value, kEndpointMismatch);
  }
  // Not even the probe ran, so the address is checked before the program is started.
  EXPECT_TRUE(fx.calls().empty());

  // Read as a URL, the endpoint may carry no credentials, query or fragment.
  for (const char* url : {"https://user@tarvels.app/mcp", "https://:secret@tarvels.app/mcp", "https://tarvels.app/mcp?",
                          "https://tarvels.app/mcp?a=b", "https://tarvels.app/mcp#", "https://tarvels.app/mcp#top",
                          "not a url", "https://"})
    EXPECT_EQ(validate_endpoint(url, url), kInvalidEndpoint) << url;
  for (const char* url : {"https://tarvels.app/mcp", "https://@tarvels.app/mcp", "http://127.0.0.1:8080/mcp"})
    EXPECT_EQ(validate_endpoint(url, url), std::nullopt) << url;
}

// Follows one setup from its arguments to its saved connection, then compares the vectors for
// replacement and for a dry run.
TEST(McpSetup, ConfigureReceivesItsArgumentVector) {
  SetupApp fx;
  auto a = fx.invoke("run_ai_tool_setup", run_args("claude_code"));
  ASSERT_TRUE(a.ok) << a.value.dump();
  EXPECT_EQ(a.value["state"], "authorized");
  EXPECT_EQ(a.value["message"],
            "Configured and authorized. Restart or reopen this app so it loads Tarvels, then run the connection check "
            "below.");
  EXPECT_TRUE(a.value["connectionId"].is_string());
  EXPECT_EQ(a.value["clientSurface"], "claude-code");
  auto first = configure_call(fx, "claude-code", "");
  EXPECT_EQ(first.size(), 13u);
  // Vectors are compared whole, so a missing, extra or reordered argument fails the test, and so
  // does a configure run that comes before the probe.
  EXPECT_EQ(fx.calls(), (Calls{kProbe, first}));

  // The connection it saved shows in the detection.
  std::filesystem::create_directories(fx.pc.home() / ".claude");
  auto detected = fx.invoke("detect_ai_mcp_apps");
  ASSERT_TRUE(detected.ok);
  ASSERT_EQ(detected.value.size(), 1u);
  // Ties the two commands together: the id answered by the setup is the one detection later reads
  // from the program's host list.
  EXPECT_EQ(detected.value[0]["connectionId"], a.value["connectionId"]);

  // Both actions run the same command; "--replace" comes last.
  std::filesystem::remove(fx.calls_file());
  ASSERT_TRUE(fx.invoke("run_ai_tool_setup", run_args("chatgpt-desktop", true, kEndpoint, "authorize")).ok);
  ASSERT_TRUE(fx.invoke("run_ai_tool_setup", run_args("chatgpt-desktop", true, kEndpoint, "configure")).ok);
  auto replaced = configure_call(fx, "chatgpt-desktop", "--replace");
  // "chatgpt-desktop" reaches the program as it is, not as its configuration group "codex". The
  // probe appears twice because its result is not kept from one run to the next.
  EXPECT_EQ(fx.calls(), (Calls{kProbe, replaced, kProbe, replaced}));

  // The dry run takes any tool name and always ends with "--dry-run".
  std::filesystem::remove(fx.calls_file());
  auto inspected = fx.invoke("inspect_ai_tool_setup", inspect_args("cursor"));
  ASSERT_TRUE(inspected.ok) << inspected.value.dump();
  EXPECT_EQ(inspected.value["state"], "ready");
  EXPECT_EQ(fx.calls(), (Calls{kProbe, configure_call(fx, "cursor", "--dry-run")}));
}

// Either a wrong action or a wrong tool is enough for refusal, and both give the same message.
// "cursor" is refused here although a dry run accepts it.
TEST(McpSetup, UnsupportedActionOrTool) {
  SetupApp fx;
  const std::pair<const char*, const char*> cases[] = {
      {"codex", "Configure"}, {"Codex", "configure"}, {"cursor", "authorize"}, {"claude_desktop", "configure"},
      {"codex", ""},
  };
  for (const auto& [tool, action] : cases) {
    auto a = fx.invoke("run_ai_tool_setup", run_args(tool, false, kEndpoint, action));
    EXPECT_FALSE(a.ok) << tool << " " << action;
    EXPECT_EQ(a.value, kUnsupportedAction) << tool << " " << action;
  }
  // The refusals came before the probe, so nothing was started.
  EXPECT_TRUE(fx.calls().empty());

  // Missing arguments are rejected as well; only the type of the message is checked, not its
  // wording.
  auto missing = fx.invoke("run_ai_tool_setup", {{"tool", "codex"}});
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.value.is_string());
}

TEST(McpSetup, ProgramThatOffersNoSetup) {
  SetupApp fx;
  struct Case {
    const char* name;
    Json probe;
  };
  // Only the integer 1 with a successful exit is accepted. The values 1.0, true and "1" are
  // refused, so the check must not convert between JSON types, and the last row shows that a
  // correct answer doesn't count after a failing exit.
  const Case cases[] = {
      {"hostSetup 2", {{"stdout", R"({"ok":true,"hostSetup":2})"}}},
      {"hostSetup 1.0", {{"stdout", R"({"ok":true,"hostSetup":1.0})"}}},
      {"hostSetup true", {{"stdout", R"({"ok":true,"hostSetup":true})"}}},
      {"hostSetup \"1\"", {{"stdout", R"({"ok":true,"hostSetup":"1"})"}}},
      {"nothing printed", {{"stdout", ""}}},
      {"an unsuccessful exit", {{"stdout", R"({"ok":true,"hostSetup":1})"}, {"exit", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto probe = c.probe;
    // Limits the scripted answer to the probe. The row itself is const, hence the copy.
    probe["args"] = {"mcp", "capabilities"};
    fx.script({probe});
    std::filesystem::remove(fx.calls_file());
    auto a = fx.invoke("run_ai_tool_setup", run_args("codex"));
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.value, kCliTooOld);
    auto inspected = fx.invoke("inspect_ai_tool_setup", inspect_args("codex"));
    EXPECT_EQ(inspected.value, kCliTooOld);
    // One probe from the run and one from the inspection, with no configure call after either. The
    // log was cleared at the start of the row, otherwise earlier probes would be counted too.
    EXPECT_EQ(fx.calls(), (Calls{kProbe, kProbe}));
  }

  // A program that isn't there gets its own message, separate from one that is too old.
  SetupApp bare(SetupApp::Options{.with_program = false});
  auto a = bare.invoke("run_ai_tool_setup", run_args("codex"));
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value, kCliUnavailable);
}

TEST(McpSetup, ReportOfTheProgramRun) {
  SetupApp fx;
  const Json authorized = {{"state", "authorized"}, {"host", {{"connected", true}}}, {"connectionId", "c9"}};
  // The arguments given are only the start of the real vector, which is enough to match configure
  // runs for each client while the probe keeps its normal answer.
  fx.script({{{"args", {"mcp", "configure"}}, {"stdout_json", authorized}}});
  const std::string connected =
      "Configured, authorized and connected. Ask this AI client to run the connection check below to verify it.";
  // Only a set-up of the Claude desktop app asks for its restart.
  struct Case {
    const char* tool;
    bool restart;
  };
  for (auto [tool, restart] : {Case{"claude-desktop", true}, Case{"codex-desktop", false}, Case{"claude-code", false}}) {
    SCOPED_TRACE(tool);
    auto a = fx.invoke("run_ai_tool_setup", run_args(tool));
    ASSERT_TRUE(a.ok) << a.value.dump();
    // The restart sentence is appended directly to the message, so any space between the two has
    // to be part of that constant.
    EXPECT_EQ(a.value["message"], restart ? connected + kRestartClaudeSentence : connected);
    EXPECT_EQ(a.value["connectionId"], "c9");
  }
  // The same tool and the same report, but a dry run changed nothing, so no restart is asked for.
  auto inspected = fx.invoke("inspect_ai_tool_setup", inspect_args("claude-desktop"));
  ASSERT_TRUE(inspected.ok);
  EXPECT_EQ(inspected.value["message"], connected);

  // A failed run is an answer, read with its standard error; the exit status is not looked at.
  fx.script({{{"args", {"mcp", "configure"}}, {"stderr", "config.toml: invalid TOML at line 3\n"}, {"exit", 1}}});
  auto failed = fx.invoke("run_ai_tool_setup", run_args("codex"));
  // The command succeeds although the program failed: the failure is carried in the state, so a
  // caller has to look at more than ok.
  ASSERT_TRUE(failed.ok) << failed.value.dump();
  EXPECT_EQ(failed.value["state"], "failed");
  EXPECT_EQ(failed.value["message"],
            "This app's configuration file has invalid settings. Repair it, then try Connect again.");
}

TEST(McpSetup, OneSetupAtATimeAndCancel) {
  SetupApp fx;
  // A configure run of Codex that waits (for browser consent) until it is cancelled.
  fx.script({{{"args", {"mcp", "configure", "--client", "codex"}}, {"delay_ms", 60000}, {"cancel", "honour"}}});
  // The call doesn't return until the setup ends, so it needs its own thread. The future is
  // declared after fx and its destructor waits for the thread, so fx outlives the call even if an
  // assertion leaves the test early.
  auto running = std::async(std::launch::async, [&] { return fx.invoke("run_ai_tool_setup", run_args("codex")); });
  // Without this wait, the requests below could arrive before the setup is registered and the
  // outcome would depend on timing.
  ASSERT_TRUE(fx.wait_for_call({"mcp", "configure"}));

  // Another id reaches nothing: the set-up stays registered below.
  auto unknown = fx.invoke("cancel_ai_tool_setup", {{"operationId", "op-2"}});
  EXPECT_TRUE(unknown.ok);
  EXPECT_EQ(unknown.value, nullptr);

  // The second setup is for another tool and is still refused, so the limit covers the whole app
  // and not each tool. Repeating the running id "op-1" doesn't help either.
  for (const char* id : {"op-1", "op-2"}) {
    auto second = fx.invoke("run_ai_tool_setup", run_args("claude-code", false, kEndpoint, "configure", id));
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.value, kAnotherSetupRunning) << id;
  }
  // A dry run is never held up by a running set-up.
  auto inspected = fx.invoke("inspect_ai_tool_setup", inspect_args("claude-code"));
  EXPECT_TRUE(inspected.ok) << inspected.value.dump();

  // The cancel answers null at once, whether or not it found a setup; its effect is seen only in
  // the answer of the run itself.
  auto cancel = fx.invoke("cancel_ai_tool_setup", {{"operationId", "op-1"}});
  EXPECT_TRUE(cancel.ok);
  EXPECT_EQ(cancel.value, nullptr);
  auto a = running.get();
  ASSERT_TRUE(a.ok) << a.value.dump();
  EXPECT_EQ(a.value["state"], "cancelled");
  EXPECT_EQ(a.value["connectionId"], nullptr);

  // Once it ended, the next set-up runs, and a late cancel changes nothing.
  EXPECT_TRUE(fx.invoke("cancel_ai_tool_setup", {{"operationId", "op-1"}}).ok);
  // Uses claude-code because the scripted wait still applies to codex and would hold this run up.
  // Its success shows that the cancelled setup released its place.
  auto next = fx.invoke("run_ai_tool_setup", run_args("claude-code"));
  ASSERT_TRUE(next.ok) << next.value.dump();
  EXPECT_EQ(next.value["state"], "authorized");
}

TEST(McpSetup, CancelBeforeTheConfigureRunStarts) {
  SetupApp fx;
  // The probe does not listen for the cancel and still succeeds; the
  // configure run that would follow is then not started.
  fx.script({{{"args", {"mcp", "capabilities"}}, {"delay_ms", 1500}, {"real", true}}});
  auto running = std::async(std::launch::async, [&] { return fx.invoke("run_ai_tool_setup", run_args("codex")); });
  // The cancel has to fall inside the probe's 1.5 second delay, so it is sent as soon as the probe
  // is logged.
  ASSERT_TRUE(fx.wait_for_call(kProbe));
  EXPECT_TRUE(fx.invoke("cancel_ai_tool_setup", {{"operationId", "op-1"}}).ok);
  auto a = running.get();
  ASSERT_TRUE(a.ok) << a.value.dump();
  // This sentence is not the one used when the program itself reports a cancel. The report is made
  // without program output, which is why all four identifiers are null.
  EXPECT_EQ(json::dump(a.value),
            "{\"state\":\"cancelled\",\"message\":\"Connection cancelled. Review the current configuration before "
            "retrying.\",\"connectionId\":null,\"sessionId\":null,\"transport\":null,\"clientSurface\":null}");
  // The probe is the only call, so the cancel flag is looked at again between the probe and the
  // configure run.
  EXPECT_EQ(fx.calls(), Calls{kProbe});

  // A flag set before anything started runs nothing at all.
  std::filesystem::remove(fx.calls_file());
  auto flag = ai_tool_setup_process::new_cancel_flag();
  flag->store(true);
  // Calls the worker directly with a flag that is already set, a state the commands can't be made
  // to reach reliably from outside.
  auto worker = configure(fx.app->app(), SetupRequest{"codex", kEndpoint, "acct", "user"}, flag);
  ASSERT_FALSE(worker);
  // At this level the cancel is an error with the bare text "cancelled", not a finished report
  // like the one the command answered above.
  EXPECT_EQ(worker.error(), "cancelled");
  EXPECT_TRUE(fx.calls().empty());
}

}  // namespace
}  // namespace tarvels::ai_tool_setup
