#include <gtest/gtest.h>

#include "shell/facilities/deep_link.h"
#include "shell/facilities/facilities.h"
#include "unit/shell/facilities_test_app.h"

namespace tarvels::shell::facilities {
namespace {

using test::TempDir;
using test::TestApp;

// The log facility's command handling, as the log facility hands it on.
class LogCommands final : public Plugin {
 public:
  std::string_view name() const override { return "log"; }
  std::string_view command_key() const override { return "log"; }
  bool handle_command(App& app, std::string_view command, const Invoke& invoke) override {
    return handle_log_command(app, command, invoke);
  }
};

TEST(FacilitiesLog, PageRecordsReachTheLogWithTheirLevelAndTarget) {
  TempDir root;
  TestApp t(root.path(), test::plugins_of(std::make_unique<LogCommands>()));
  struct Case {
    Json args;
    std::string line;  // empty: refused with `error`
    std::string error = {};
  };
  const Case cases[] = {
      {{{"level", 1u}, {"message", "tracing"}, {"location", "src/app.ts:3:7"}},
       "[TRACE][webview:src/app.ts:3:7] tracing"},
      {{{"level", 2u}, {"message", "debugging"}}, "[DEBUG][webview] debugging"},
      {{{"level", 3u}, {"message", "noted"}, {"file", "app.ts"}, {"line", 4u}, {"keyValues", {{"a", "b"}}}},
       "[INFO][webview] noted"},
      {{{"level", 4u}, {"message", "careful"}, {"location", "a\nb"}}, "[WARN][webview:a b] careful"},
      {{{"level", 5u}, {"message", "[webview.console.error] boom"}}, "[ERROR][webview] [webview.console.error] boom"},
      {{{"level", 3u},
        {"message", "GET failed: Authorization: Bearer abc123.def-ghi/x= with "
                    "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl_-x, bearer of news"}},
       "[INFO][webview] GET failed: Authorization: Bearer [REDACTED] with [REDACTED], bearer [REDACTED] news"},
      {{{"level", 0u}, {"message", "x"}}, "",
       "invalid args `level` for command `log`: expected a level from 1 (trace) to 5 (error), got 0"},
      {{{"level", 6u}, {"message", "x"}}, "",
       "invalid args `level` for command `log`: expected a level from 1 (trace) to 5 (error), got 6"},
      {{{"level", "info"}, {"message", "x"}}, "",
       "invalid args `level` for command `log`: invalid type: string \"info\", expected u32"},
      {{{"level", 3u}}, "", "invalid args `message` for command `log`: command log missing required key message"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStdout();
    auto reply = t.invoke("main", "plugin:log|log", c.args);
    std::string out = ::testing::internal::GetCapturedStdout();
    if (c.line.empty()) {
      EXPECT_FALSE(reply.ok) << c.args;
      EXPECT_EQ(reply.value, Json(c.error));
      EXPECT_EQ(out, "");
    } else {
      EXPECT_TRUE(reply.ok) << c.args << ": " << reply.value;
      EXPECT_NE(out.find(c.line + "\n"), std::string::npos) << out;
    }
  }
}

TEST(FacilitiesDeepLink, CurrentAddressesAndNewOnes) {
  TempDir root;
  auto state = std::make_shared<DeepLinkState>();
  TestApp t(root.path(), test::plugins_of(make_deep_link_facility(state)));
  EXPECT_EQ(t.on_main([&] { return t.app().try_state<DeepLinkState>(); }), state);
  EXPECT_EQ(t.invoke("main", "plugin:deep-link|get_current").value, Json(nullptr));

  state->set_current({"tarvels://open"});
  EXPECT_EQ(t.invoke("main", "plugin:deep-link|get_current").value, Json::array({"tarvels://open"}));

  t.on_main([&] { t.app().dispatch_run_event(RunEvent{RunEventKind::Opened, 0, {"tarvels://connect-ai?x=1"}}); });
  EXPECT_EQ(t.invoke("main", "plugin:deep-link|get_current").value, Json::array({"tarvels://connect-ai?x=1"}));
  // The launch-deep-links hook sends opened links to the windows, not the receiver.
  auto events = t.on_main([&] { return HeadlessBackend::take_events(*t.app().get_window("main")); });
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tarvels::shell::facilities
