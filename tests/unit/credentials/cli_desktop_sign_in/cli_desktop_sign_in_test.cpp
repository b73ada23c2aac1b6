/*
 * Checks how the bundled CLI's first output line is read and which arguments it is given, then
 * runs the start_cli_desktop_sign_in command end to end. In the end-to-end tests script() sets
 * what the launched program prints and how long it lingers, and call() dispatches the command and
 * blocks for its answer. A running sign-in holds a claim that outlives the app that started it:
 * call() builds a new app each time, yet a second call is still answered busy.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "credentials/cli_desktop_sign_in/cli_desktop_sign_in.h"
#include "common/json.h"
#include "app/commands.h"
#include "support/headless_app.h"
#include "unit/cli_agent/bundled_cli/cli_fixture.h"

namespace tarvels::cli_desktop_sign_in {
namespace {

// The table pins precedence as well as form. An error field wins over an empty userCode, so
// "denied" is reported instead of the generic text, and an empty error string is passed on as an
// empty failure. A user code with surrounding spaces comes back unchanged, while an empty one is
// rejected. Unknown keys such as "extra" do not reach the answer.
TEST(CliDesktopSignIn, FirstLineForms) {
  struct Case {
    const char* line;
    const char* answer;  // nullptr: the failure text below
    const char* failure;
  } cases[] = {
      {R"({"state":"already_signed_in","extra":1})", R"({"state":"already_signed_in"})", nullptr},
      {R"( {"event":"device_authorization","userCode":" ab-12 "} )", R"({"state":"pending","userCode":" ab-12 "})",
       nullptr},
      {R"({"event":"device_authorization","userCode":""})", nullptr,
       "The bundled CLI returned an unexpected sign-in response."},
      {R"({"event":"device_authorization","userCode":"","error":"denied"})", nullptr, "denied"},
      {R"({"error":""})", nullptr, ""},
      {R"({"state":"other"})", nullptr, "The bundled CLI returned an unexpected sign-in response."},
      {"not json", nullptr, "The bundled CLI returned an unexpected sign-in response."},
      {"[1]", nullptr, "The bundled CLI returned an unexpected sign-in response."},
  };
  // Answers are compared as parsed JSON, so spacing in the expected text does not matter.
  for (const auto& c : cases) {
    auto r = parse_first_line(c.line);
    if (c.answer) {
      ASSERT_TRUE(r.ok()) << c.line << ": " << r.error();
      EXPECT_EQ(*r, json::parse(c.answer).value()) << c.line;
    } else {
      ASSERT_FALSE(r.ok()) << c.line;
      EXPECT_EQ(r.error(), c.failure) << c.line;
    }
  }
  // Replacing only appends --desktop-replace at the end: eight arguments with it, seven without.
  EXPECT_EQ(sign_in_args("u", "id", true),
            (std::vector<std::string>{"auth", "login", "--desktop-provision", "--api-url", "u", "--desktop-user", "id",
                                      "--desktop-replace"}));
  EXPECT_EQ(sign_in_args("u", "id", false).size(), 7u);
}

class CliDesktopSignInRun : public testing::CliFixture {
 public:
  // The resolver captures the local promise by reference, which holds only because get() keeps
  // this frame alive until the command answers. A command that never answers would hang the test
  // here, and one that answered twice would throw from set_value.
  testing::Answer call(Json args) {
    shell::AppPaths paths;
    paths.resources = resources_;
    auto table = std::make_shared<commands::CommandTable>();
    install_commands(*table);
    app_ = std::make_unique<shell::App>(std::make_unique<shell::HeadlessBackend>(), std::make_shared<AppContext>(),
                                        paths, std::vector<std::unique_ptr<shell::Plugin>>{},
                                        [table](shell::App& a, const shell::Invoke& inv) { return table->dispatch(a, inv); },
                                        nullptr, nullptr);
    std::promise<testing::Answer> p;
    shell::Invoke inv;
    inv.command = "start_cli_desktop_sign_in";
    inv.args = std::make_shared<Json>(std::move(args));
    inv.window_label = inv.webview_label = "main";
    inv.origin = std::string(shell::kAssetOrigin) + "/index.html";
    inv.resolver = shell::Resolver([&p](bool ok, const Json& v) { p.set_value({ok, v}); });
    table->dispatch(*app_, inv);
    return p.get_future().get();
  }
};

TEST_F(CliDesktopSignInRun, APendingSignInHoldsTheClaimUntilTheProgramEnds) {
  // The output starts with an empty line and a line of spaces, so the answer depends on blank
  // lines being skipped before the first line is parsed. The linger of 1500 ms keeps the program
  // running while the second call is made.
  script(json::parse(R"({"args":["auth","login"],"stdout":"\n   \n{\"event\":\"device_authorization\",\"userCode\":\"WXYZ-1234\"}\n","linger_ms":1500})")
             .value());
  auto first = call({{"apiUrl", "https://api.example"}, {"userId", "u1"}});
  ASSERT_TRUE(first.ok) << first.value;
  EXPECT_EQ(first.value, json::parse(R"({"state":"pending","userCode":"WXYZ-1234"})").value());
  // Asking to replace does not get past the claim: the answer is still busy.
  auto second = call({{"apiUrl", "https://api.example"}, {"userId", "u1"}, {"replace", true}});
  EXPECT_EQ(second.value, json::parse(R"({"state":"busy"})").value());
  // Once the program has ended the claim is free again.
  for (int i = 0; i < 100; ++i) {
    script(json::parse(R"({"args":["auth","login"],"stdout":"{\"state\":\"already_signed_in\"}\n"})").value());
    auto again = call({{"apiUrl", "https://api.example"}, {"userId", "u1"}});
    // Release happens some time after the program ends, so busy is retried, up to 100 times with
    // 50 ms between tries, about five seconds plus the calls themselves. The first answer that is
    // not busy must be the new script's own.
    if (again.value != json::parse(R"({"state":"busy"})").value()) {
      EXPECT_EQ(again.value, json::parse(R"({"state":"already_signed_in"})").value());
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  FAIL() << "the claim was never released";
}

// The cases run in one process and share the claim, so each also proves that the one before
// released it. The refused sign-in is scripted to linger for 20 seconds, yet the next case must
// get its own failure text and not busy.
TEST_F(CliDesktopSignInRun, AProgramThatPrintsNothingOrFailsIsAnsweredAndEnded) {
  struct Case {
    const char* scenario;
    const char* text;
  } cases[] = {
      {R"({"args":["auth","login"]})", "The bundled CLI did not start sign-in in time."},
      {R"({"args":["auth","login"],"stdout":"{\"error\":\"Sign-in refused\"}\n","linger_ms":20000})", "Sign-in refused"},
      {R"({"args":["auth","login"],"stdout":"hello\n"})", "The bundled CLI returned an unexpected sign-in response."},
  };
  for (const auto& c : cases) {
    script(json::parse(c.scenario).value());
    auto a = call({{"apiUrl", "https://api.example"}, {"userId", "u1"}});
    EXPECT_FALSE(a.ok) << c.scenario;
    EXPECT_EQ(a.value, c.text) << c.scenario;
  }
  // With the binary gone the command fails with a message of its own, and the odd apiUrl "u" is
  // not what gets reported.
  std::filesystem::remove(resources_ / "bin" / "tarvels");
  EXPECT_EQ(call({{"apiUrl", "u"}, {"userId", "u1"}}).value, "Bundled CLI binary not found in app resources.");
}

}  // namespace
}  // namespace tarvels::cli_desktop_sign_in
