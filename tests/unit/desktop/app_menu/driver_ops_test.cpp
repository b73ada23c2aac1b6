// The driver requests that stand in for the user's menu clicks, the
// clipboard, the idle time and the desktop's notification list.
#include <gtest/gtest.h>

#include <fstream>

#include "common/json.h"
#include "support/temp_home.h"
#include "support/window_events.h"

namespace tarvels {
namespace {

// Runs the headless program once with all requests on its standard input, one per line, and
// returns its answers in order. State such as focus or the clipboard therefore carries over from
// one request to the next within a call.
std::vector<Json> drive(const testing::TempHome& home, const std::vector<std::string>& requests) {
  auto in = home.root() / "requests.jsonl";
  auto out = home.root() / "answers.jsonl";
  {
    // The inner scope closes the file, so that everything is written before the program reads it.
    std::ofstream f(in);
    for (const auto& r : requests) f << r << "\n";
  }
  std::string cmd = std::string(TARVELS_HEADLESS_BIN) + " < '" + in.string() + "' > '" + out.string() + "' 2>/dev/null";
  // An EXPECT, because ASSERT does not compile in a function that returns a value.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::vector<Json> answers;
  std::ifstream f(out);
  // Output lines that do not begin with a brace are skipped, so only JSON objects count as
  // answers.
  for (std::string line; std::getline(f, line);)
    if (!line.empty() && line[0] == '{') answers.push_back(json::parse(line).value());
  // A list whose first element has an "event" key is taken for a window's events, and log records
  // are removed from it to allow exact comparison. Other lists, such as the menu or the
  // notifications, stay as they are.
  for (auto& a : answers)
    if (a.contains("value") && a["value"].is_array() && !a["value"].empty() && a["value"][0].contains("event"))
      a["value"] = testing::without_log_records(a["value"]);
  return answers;
}

TEST(MenuDriverOps, MenuClicksClipboardIdleAndNotifications) {
  testing::TempHome home;
  auto a = drive(home, {
                           R"({"op":"menu"})",
                           R"({"id":"r1","op":"menu_click","item":"go-home"})",
                           R"({"op":"invoke","cmd":"set_workspace_menu_state","args":{"state":{"enabled":{"go-home":true},"tarvels":["A_b"]}}})",
                           R"({"op":"events","window":"main"})",
                           R"({"op":"focus","label":"main"})",
                           R"({"op":"menu_click","item":"go-home"})",
                           R"({"op":"menu_click","item":"tarvel-1"})",
                           R"({"op":"set_clipboard","text":"plain"})",
                           R"({"op":"menu_click","item":"paste-match-style"})",
                           R"({"op":"set_clipboard"})",
                           R"({"op":"menu_click","item":"paste-match-style"})",
                           R"({"op":"events","window":"main"})",
                           R"({"op":"set_idle","seconds":1.2345})",
                           R"({"op":"invoke","cmd":"get_system_idle_state","args":{}})",
                           R"({"op":"set_idle","seconds":null})",
                           R"({"op":"invoke","cmd":"get_system_idle_state","args":{}})",
                           R"({"op":"invoke","cmd":"show_desktop_notification","args":{"input":{"identifier":" n1 ","title":"One","body":"B"}}})",
                           R"({"op":"invoke","cmd":"show_desktop_notification","args":{"input":{"identifier":"n1","title":"Two"}}})",
                           R"({"op":"notifications"})",
                           R"({"op":"notification_click","identifier":"n1"})",
                           R"({"op":"events","window":"sync-host"})",
                       });
  // One answer per request, so a[n] below belongs to request n counted from 0. Inserting a request
  // shifts every later index.
  ASSERT_EQ(a.size(), 21u);
  ASSERT_EQ(a[0]["value"].size(), 7u);
  EXPECT_EQ(a[0]["value"][4]["title"], "Go");
  // The click comes before the state is reported, so "go-home" is still disabled. The request's id
  // is repeated in the answer, which allows matching the two.
  EXPECT_EQ(a[1], json::parse(R"({"id":"r1","ok":false,"error":"the menu item `go-home` is disabled"})").value());
  EXPECT_EQ(a[2]["value"], Json(nullptr));
  EXPECT_TRUE(a[5]["ok"].get<bool>());
  EXPECT_TRUE(a[6]["ok"].get<bool>());
  // Three events from four clicks: the second "paste-match-style" finds the clipboard cleared and
  // sends nothing. The numbered item sends its id "tarvel-1" and not its title "A_b".
  EXPECT_EQ(a[11]["value"], json::parse(R"([{"event":"menu-command","payload":"go-home"},)"
                                        R"({"event":"menu-command","payload":"tarvel-1"},)"
                                        R"({"event":"paste-match-style","payload":"plain"}])")
                                .value());
  EXPECT_EQ(a[13]["value"]["supported"], true);
  // The 1.2345 s set before is 1234.5 ms, rounded up. After the null below, the same command
  // reports the idle time as unsupported.
  EXPECT_EQ(a[13]["value"]["idleMs"], 1235);
  EXPECT_EQ(a[15]["value"]["supported"], false);
  EXPECT_EQ(a[15]["value"]["idleMs"], 0);
  // The identifier " n1 " is trimmed to "n1", so the second notification replaces the first. It
  // was sent without a body, and the old "B" does not survive.
  EXPECT_EQ(a[18]["value"], json::parse(R"([{"identifier":"n1","title":"Two","body":null}])").value());
  EXPECT_TRUE(a[19]["ok"].get<bool>());
  // Every window hears of the click, the hidden ones too.
  EXPECT_EQ(a[20]["value"],
            json::parse(R"([{"event":"desktop-notification-clicked","payload":{"identifier":"n1"}}])").value());
}

}  // namespace
}  // namespace tarvels
