#include <gtest/gtest.h>

#include "shell/facilities/facilities.h"
#include "unit/shell/facilities_test_app.h"

namespace tarvels::shell::facilities {
namespace {

using test::TempDir;
using test::TestApp;

Json window_options(const std::string& label) { return {{"options", {{"label", label}, {"visible", false}}}}; }

// The events a window received, with their payloads.
Json received(TestApp& t, const std::string& label) {
  return t.on_main([&] {
    Json list = Json::array();
    if (auto w = t.app().get_window(label))
      for (auto& e : HeadlessBackend::take_events(*w)) list.push_back(Json::array({e.event, *e.payload}));
    return list;
  });
}

TEST(FacilitiesEvents, EmitReachesEveryWindowAndEmitToOnlyItsTarget) {
  TempDir root;
  TestApp t(root.path(), make_core_facilities());
  ASSERT_TRUE(t.invoke("main", "plugin:webview|create_webview_window", window_options("workspace-1")).ok);
  ASSERT_TRUE(t.invoke("main", "plugin:webview|create_webview_window", window_options("settings")).ok);
  std::vector<std::string> heard;
  t.app().listen("workspace-window-navigate", [&](const std::string& e, const Json&) { heard.push_back(e); });

  ASSERT_TRUE(t.invoke("workspace-1", "plugin:event|emit",
                       {{"event", "desktop-auth-credentials-changed"}, {"payload", {{"revision", 2}}}})
                  .ok);
  ASSERT_TRUE(t.invoke("main", "plugin:event|emit_to",
                       {{"target", "workspace-1"}, {"event", "workspace-window-navigate"}, {"payload", "/acme"}})
                  .ok);
  ASSERT_TRUE(t.invoke("main", "plugin:event|emit_to", {{"target", "nobody"}, {"event", "sync-host://x"}}).ok);

  Json everyone = Json::array({Json::array({"desktop-auth-credentials-changed", {{"revision", 2}}})});
  EXPECT_EQ(received(t, "main"), everyone);
  EXPECT_EQ(received(t, "settings"), everyone);
  Json targeted = everyone;
  targeted.push_back(Json::array({"workspace-window-navigate", "/acme"}));
  EXPECT_EQ(received(t, "workspace-1"), targeted);
  EXPECT_EQ(heard, std::vector<std::string>{"workspace-window-navigate"});

  auto bad = t.invoke("main", "plugin:event|emit", {{"event", "menu navigate"}});
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.value, Json("invalid args `event` for command `emit`: Event name must include only alphanumeric "
                            "characters, `-`, `/`, `:` and `_`."));

  auto first = t.invoke("main", "plugin:event|listen", {{"event", "menu-navigate"}, {"handler", 7u}});
  auto second = t.invoke("main", "plugin:event|listen", {{"event", "menu-navigate"}, {"handler", 8u}});
  ASSERT_TRUE(first.ok && second.ok);
  EXPECT_NE(first.value, second.value);
  EXPECT_EQ(t.invoke("main", "plugin:event|unlisten", {{"event", "menu-navigate"}, {"eventId", first.value}}).value,
            Json(nullptr));
}

TEST(FacilitiesWebview, CreatedWindowsAreTreatedByTheirLabel) {
  TempDir root;
  TestApp t(root.path(), make_core_facilities());
  struct Case {
    std::string label;
    std::string error;  // empty: created
    bool may_call_facilities = false;
  };
  const Case cases[] = {
      {"workspace-1", "", true},
      {"meeting-", "", true},
      {"team-setup", "", true},
      {"outsider", "", false},
      {"main", "a window with label `main` already exists"},
      {"", "invalid window label ``: a label is not empty and holds only ASCII letters, digits, `-`, `/`, `:` and `_`"},
      {"two words",
       "invalid window label `two words`: a label is not empty and holds only ASCII letters, digits, `-`, `/`, `:` "
       "and `_`"},
  };
  for (const auto& c : cases) {
    auto made = t.invoke("main", "plugin:webview|create_webview_window", window_options(c.label));
    EXPECT_EQ(made.ok, c.error.empty()) << c.label << ": " << made.value;
    if (!c.error.empty()) {
      EXPECT_EQ(made.value, Json(c.error)) << c.label;
      continue;
    }
    auto title = t.invoke(c.label, "plugin:window|title");
    EXPECT_EQ(title.ok, c.may_call_facilities) << c.label;
    if (!c.may_call_facilities) {
      EXPECT_EQ(title.value, Json("Command plugin:window|title not allowed by ACL")) << c.label;
    }
  }
  auto webviews = t.invoke("main", "plugin:webview|get_all_webviews");
  EXPECT_EQ(webviews.value, Json::parse(R"([{"label":"main","windowLabel":"main"},
      {"label":"workspace-1","windowLabel":"workspace-1"},{"label":"meeting-","windowLabel":"meeting-"},
      {"label":"team-setup","windowLabel":"team-setup"},{"label":"outsider","windowLabel":"outsider"}])"));
}

TEST(FacilitiesWebview, OptionsShapeTheWindow) {
  TempDir root;
  TestApp t(root.path(), make_core_facilities());
  Json options = {{"label", "settings"},  {"url", "/acme/settings"}, {"title", "Settings"},
                  {"width", 1200},        {"height", 800},           {"minWidth", 800},
                  {"minHeight", 600},     {"visible", false},        {"titleBarStyle", "overlay"},
                  {"hiddenTitle", true}};
  auto made = t.invoke("main", "plugin:webview|create_webview_window", {{"options", options}});
  ASSERT_TRUE(made.ok) << made.value;
  auto w = t.app().get_window("settings");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->title(), "Settings");
  EXPECT_EQ(w->url(), app_page_url("/acme/settings"));
  EXPECT_FALSE(w->is_visible());
  EXPECT_EQ(w->geometry().width, 1200);
  EXPECT_EQ(w->geometry().height, 800);

  struct Case {
    Json options;
    const char* error;
  };
  const Case refused[] = {
      {{{"label", "a"}, {"url", "file:///etc/passwd"}},
       "invalid window url `file:///etc/passwd`: a window shows a page of the application or an http(s) address"},
      {{{"label", "b"}, {"width", -5}},
       "invalid args `options` for command `create_webview_window`: `width`: must be between 1 and 1000000"},
      {{{"label", "c"}, {"titleBarStyle", "fancy"}},
       "invalid args `options` for command `create_webview_window`: `titleBarStyle`: expected \"visible\", "
       "\"transparent\" or \"overlay\""},
      {{{"url", "/x"}}, "invalid args `options` for command `create_webview_window`: missing field `label`"},
      {{{"label", "d"}, {"x", 10}}, "invalid args `options` for command `create_webview_window`: `y`: a position needs both `x` and `y`"},
      {{{"label", "e"}, {"x", 1e9}, {"y", 0}},
       "invalid args `options` for command `create_webview_window`: `x`: must be between -1000000 and 1000000"},
  };
  for (const auto& c : refused) {
    auto r = t.invoke("main", "plugin:webview|create_webview_window", {{"options", c.options}});
    EXPECT_FALSE(r.ok) << c.options;
    EXPECT_EQ(r.value, Json(c.error));
  }
  EXPECT_EQ(t.invoke("main", "plugin:window|get_all_windows").value, Json::parse(R"(["main","settings"])"));

  // A cascaded window sits where it was asked to, not in the centre.
  ASSERT_TRUE(t.invoke("main", "plugin:webview|create_webview_window",
                       {{"options", {{"label", "workspace-2"}, {"x", 132.4}, {"y", -82}, {"center", true}}}})
                  .ok);
  EXPECT_EQ(t.invoke("main", "plugin:window|outer_position", {{"label", "workspace-2"}}).value,
            Json::parse(R"({"x":132,"y":-82})"));
}

TEST(FacilitiesWindow, CommandsActOnTheCallingOrTheNamedWindow) {
  TempDir root;
  TestApp t(root.path(), make_core_facilities());
  ASSERT_TRUE(t.invoke("main", "plugin:webview|create_webview_window",
                       {{"options", {{"label", "settings"}, {"visible", false}, {"width", 900}, {"height", 700}}}})
                  .ok);
  struct Step {
    const char* command;
    Json args;
    Json expected;
    bool ok = true;
  };
  const Step steps[] = {
      {"is_visible", Json::object(), false},
      {"show", Json::object(), nullptr},
      {"is_visible", Json::object(), true},
      {"is_visible", {{"label", "settings"}}, false},
      {"title", Json::object(), "Tarvels"},
      {"set_title", {{"label", "settings"}, {"value", "Settings"}}, nullptr},
      {"title", {{"label", "settings"}}, "Settings"},
      {"inner_size", {{"label", "settings"}}, {{"width", 900}, {"height", 700}}},
      {"set_size", {{"label", "settings"}, {"value", {{"width", 1000.4}, {"height", 720}}}}, nullptr},
      {"outer_size", {{"label", "settings"}}, {{"width", 1000}, {"height", 720}}},
      {"outer_position", Json::object(), {{"x", 0}, {"y", 0}}},
      {"scale_factor", Json::object(), 1.0},
      {"maximize", Json::object(), nullptr},
      {"is_maximized", Json::object(), true},
      {"toggle_maximize", Json::object(), nullptr},
      {"is_maximized", Json::object(), false},
      {"set_fullscreen", {{"value", true}}, nullptr},
      {"is_fullscreen", Json::object(), true},
      {"get_all_windows", Json::object(), Json::array({"main", "settings"})},
      {"title", {{"label", "nope"}}, "window `nope` not found", false},
      {"set_size", {{"value", {{"width", 0}, {"height", 10}}}},
       "invalid args `value` for command `set_size`: `width` must be between 1 and 1000000", false},
      {"set_title", {{"value", 3}},
       "invalid args `value` for command `set_title`: invalid type: integer `3`, expected a string", false},
      {"close", {{"label", "settings"}}, nullptr},
      {"get_all_windows", Json::object(), Json::array({"main"})},
  };
  for (const auto& s : steps) {
    auto reply = t.invoke("main", std::string("plugin:window|") + s.command, s.args);
    EXPECT_EQ(reply.ok, s.ok) << s.command << " " << s.args << ": " << reply.value;
    EXPECT_EQ(reply.value, s.expected) << s.command << " " << s.args;
  }
}

TEST(FacilitiesRefusals, GrantedCommandsThatThisBuildLacksSaySo) {
  TempDir root;
  auto plugins = make_core_facilities();
  plugins.push_back(make_notification_facility());
  plugins.push_back(make_dialog_facility());
  plugins.push_back(make_window_decoration_facility());
  TestApp t(root.path(), std::move(plugins));
  const char* unavailable[] = {
      "plugin:menu|new",          "plugin:tray|set_icon",         "plugin:image|from_bytes",
      "plugin:path|join",         "plugin:resources|close",       "plugin:notification|notify",
      "plugin:decoration|show_snap_overlay",
      "plugin:window|minimize",   "plugin:window|start_dragging", "plugin:webview|internal_toggle_devtools",
  };
  for (const char* name : unavailable) {
    auto reply = t.invoke("main", name);
    EXPECT_FALSE(reply.ok) << name;
    EXPECT_EQ(reply.value, Json(std::string(name) + " is not available in this build"));
  }
  // The notification facility carries only the permission pair.
  EXPECT_EQ(t.invoke("main", "plugin:notification|is_permission_granted").value, Json(true));
  EXPECT_EQ(t.invoke("main", "plugin:notification|request_permission").value, Json("granted"));
  // Commands outside the table never reach a facility.
  auto hide = t.invoke("main", "plugin:window|hide");
  EXPECT_EQ(hide.value, Json("Command plugin:window|hide not allowed by ACL"));
  // A facility handed a command that the table does not grant leaves it to
  // the shell's "not found".
  bool handled = t.on_main([&] {
    Invoke call;
    call.command = "plugin:window|no_such";
    call.args = std::make_shared<Json>(Json::object());
    call.window_label = call.webview_label = "main";
    call.origin = test::local_page();
    for (auto& p : t.app().plugins())
      if (p->command_key() == "window") return p->handle_command(t.app(), "no_such", call);
    return true;
  });
  EXPECT_FALSE(handled);
}

TEST(FacilitiesApp, DescribesTheApplication) {
  TempDir root;
  TestApp t(root.path(), make_core_facilities());
  const std::pair<const char*, Json> cases[] = {
      {"version", TARVELS_VERSION},
      {"name", "Tarvels"},
      {"identifier", "app.tarvels.desktop"},
      {"supports_multiple_windows", true},
      {"bundle_type", nullptr},  // the test folders are no bundle
      {"register_listener", nullptr},
  };
  for (const auto& [command, expected] : cases) {
    auto reply = t.invoke("main", std::string("plugin:app|") + command);
    EXPECT_TRUE(reply.ok) << command;
    EXPECT_EQ(reply.value, expected) << command;
  }
}

}  // namespace
}  // namespace tarvels::shell::facilities
