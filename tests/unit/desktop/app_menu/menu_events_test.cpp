/*
 * Follows a menu click to the window that should get it. A click becomes an event for the focused
 * workspace window or, if another kind of window has focus, for "main". When no workspace window
 * exists, the command is held in a single slot, PENDING, until "main" claims it, and the slot's
 * own rules of expiry and replacement are tested with a clock moved by hand. Zooming, pasting as
 * plain text and the help links are checked too. PENDING is shared by the whole process, so tests
 * that depend on it empty it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/app_menu/app_menu.h"
#include "desktop/app_menu/menu_commands.h"
#include "desktop/app_menu/menu_events.h"
#include "desktop/app_menu/menu_fixture.h"

namespace tarvels {
namespace {

using testing::MenuApp;
using namespace std::chrono_literals;

// Steady time moves only through advance or sleep_for, and sleeping returns at once, so expiry can
// be tested to the nanosecond without waiting.
class StepClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override { return {}; }
  std::chrono::steady_clock::time_point steady_now() const override {
    std::lock_guard l(m_);
    return t_;
  }
  void sleep_for(std::chrono::nanoseconds d) override { advance(d); }
  void advance(std::chrono::nanoseconds d) {
    std::lock_guard l(m_);
    t_ += d;
  }

 private:
  // Mutable because steady_now is const and still has to lock it.
  mutable std::mutex m_;
  // Starts well above zero, which leaves room for the step backwards made in a test below.
  std::chrono::steady_clock::time_point t_ = std::chrono::steady_clock::time_point{} + 1000h;
};

// Enables every workspace item, as the web interface does once it runs.
void enable_workspace_items(MenuApp& m) {
  Json enabled = Json::object();
  for (auto id : app_menu::workspace_item_ids()) enabled[std::string(id)] = true;
  // Three titles create "tarvel-1" to "tarvel-3", so "tarvel-3" is the highest numbered item that
  // can be clicked after this. A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", Json{{"state", {{"enabled", enabled}, {"tarvels", {"A", "B", "C"}}}}}).ok);
}

// The full list expected from a window that got exactly one menu command, so a second delivery
// fails the comparison.
Json menu_command(const std::string& payload) {
  return Json::array({Json{{"event", "menu-command"}, {"payload", payload}}});
}

// Nothing left from an earlier test in the process-wide slot.
void empty_pending_slot() { (void)app_menu::PENDING().claim("main", "menu-command"); }

// Four labels match exactly, and anything starting with "workspace-" matches, even with nothing
// after the hyphen. Case counts, so "Main" does not match.
TEST(MenuEvents, WorkspaceWindowLabels) {
  struct Case {
    const char* label;
    bool workspace;
  } cases[] = {{"main", true},       {"settings", true},       {"team-setup", true},  {"account-portal", true},
               {"workspace-", true}, {"workspace-2", true},    {"workspace", false},  {"sync-host", false},
               {"meeting", false},   {"meeting-1", false},     {"local-ai-settings", false}, {"Main", false}};
  for (const auto& c : cases) EXPECT_EQ(app_menu::is_workspace_window_label(c.label), c.workspace) << c.label;
}

// What follows "tarvel-" must parse as an unsigned 64-bit number, with one leading plus allowed.
// 18446744073709551615 is the largest such number, and one more overflows and is refused. Zero
// passes here although the menu numbers its items from 1.
TEST(MenuEvents, NumberedTarvelIds) {
  struct Case {
    const char* id;
    bool numbered;
  } cases[] = {{"tarvel-3", true},   {"tarvel-+3", true},  {"tarvel-0", true},   {"tarvel-18446744073709551615", true},
               {"tarvel-", false},   {"tarvel-a", false},  {"tarvel-+", false},  {"tarvel--", false},
               {"tarvel--1", false}, {"tarvel-1a", false}, {"tarvel-18446744073709551616", false},
               {"tarvel-++1", false}, {"Tarvel-1", false}};
  for (const auto& c : cases) EXPECT_EQ(app_menu::is_numbered_tarvel_id(c.id), c.numbered) << c.id;
}

TEST(MenuEvents, GoHomeGoesOnceToTheFocusedWorkspaceWindowOnly) {
  empty_pending_slot();
  MenuApp m;
  enable_workspace_items(m);
  m.focus("main");
  m.open_focused("workspace-2");
  // Opening "workspace-2" took the focus, so it is given back. The reads that follow discard the
  // events so far, since events empties the list it returns.
  m.focus("main");
  (void)m.events("main");
  (void)m.events("workspace-2");

  ASSERT_TRUE(m.click("go-home").ok());
  EXPECT_EQ(m.events("main"), menu_command("go-home"));
  EXPECT_EQ(m.events("workspace-2"), Json::array());

  m.focus("workspace-2");
  ASSERT_TRUE(m.click("go-home").ok());
  EXPECT_EQ(m.events("workspace-2"), menu_command("go-home"));
  // Empty although "main" got the first click, because that event was already read above.
  EXPECT_EQ(m.events("main"), Json::array());
}

// A meeting window is no workspace window, so the click falls back to "main" and not to
// "workspace-2", the workspace window focused before.
TEST(MenuEvents, AFocusedMeetingWindowSendsToMainAndAClosedMainGetsNothing) {
  empty_pending_slot();
  MenuApp m;
  enable_workspace_items(m);
  m.open_focused("workspace-2");
  m.open_focused("meeting");
  (void)m.events("main");
  (void)m.events("workspace-2");
  ASSERT_TRUE(m.click("go-home").ok());
  EXPECT_EQ(m.events("main"), menu_command("go-home"));
  EXPECT_EQ(m.events("workspace-2"), Json::array());

  m.close("main");
  ASSERT_TRUE(m.click("go-home").ok());
  EXPECT_EQ(m.events("workspace-2"), Json::array());
  EXPECT_EQ(m.events("meeting"), Json::array());
  // With "workspace-2" still open, the command is dropped and not held. Holding happens only when
  // no workspace window is left, as in the next test.
  EXPECT_FALSE(app_menu::PENDING().claim("main", "menu-command"));
}

TEST(MenuEvents, WithoutAWorkspaceWindowTheCommandWaitsForMainToClaimItOnce) {
  empty_pending_slot();
  MenuApp m;
  enable_workspace_items(m);
  // Closing "main" leaves only windows that do not count as workspace windows, which is the
  // condition for holding the command.
  m.close("main");
  m.open_focused("sync-host");
  m.open_focused("meeting");
  ASSERT_TRUE(m.click("go-home").ok());
  m.h().on_main([] {});

  // The click itself has brought "main" back, visible and with focus, so that its page can claim
  // the command.
  bool main_focused = m.h().on_main([&] {
    auto w = m.app().get_window("main");
    return w && w->is_focused() && w->is_visible();
  });
  EXPECT_TRUE(main_focused);

  // A claim for another event or from another window answers null and must leave the held command
  // in place, or the right claim below would find nothing.
  auto other_event = m.h().invoke("claim_pending_menu_command", {{"event", "menu-open-search"}});
  EXPECT_EQ(other_event.value, Json(nullptr));
  auto other_window = m.h().invoke("claim_pending_menu_command", {{"event", "menu-command"}}, "meeting");
  EXPECT_EQ(other_window.value, Json(nullptr));
  auto first = m.h().invoke("claim_pending_menu_command", {{"event", "menu-command"}});
  ASSERT_TRUE(first.ok);
  // The payload is wrapped in an object, so a held command whose payload is null differs from the
  // plain null that means nothing is held.
  EXPECT_EQ(first.value, (Json{{"payload", "go-home"}}));
  auto second = m.h().invoke("claim_pending_menu_command", {{"event", "menu-command"}});
  EXPECT_EQ(second.value, Json(nullptr));
}

TEST(MenuEvents, HeldCommandsCarryTheirPayloads) {
  struct Case {
    const char* id;
    const char* event;
    Json payload;
  } cases[] = {{"settings", "menu-navigate", "/settings"},
               {"nav-back", "menu-navigate-back", nullptr},
               {"nav-forward", "menu-navigate-forward", nullptr},
               {"new-window", "menu-new-window", nullptr},
               {"open-search", "menu-open-search", nullptr},
               {"check-updates", "menu-check-updates", nullptr},
               {"tarvel-3", "menu-command", "tarvel-3"}};
  empty_pending_slot();
  MenuApp m;
  enable_workspace_items(m);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Needed in each round: the previous click reopened "main", and with it open the event would
    // be sent directly instead of being held.
    m.close("main");
    ASSERT_TRUE(m.click(c.id).ok());
    auto claimed = m.h().invoke("claim_pending_menu_command", {{"event", c.event}});
    EXPECT_EQ(claimed.value, (Json{{"payload", c.payload}}));
  }
}

TEST(MenuEvents, WithMainOpenTheEventsGoStraightToIt) {
  MenuApp m;
  enable_workspace_items(m);
  m.focus("main");
  (void)m.events("main");
  ASSERT_TRUE(m.click("settings").ok());
  ASSERT_TRUE(m.click("nav-back").ok());
  ASSERT_TRUE(m.click("tarvel-3").ok());
  // All three arrive in the order of the clicks and without a claim.
  EXPECT_EQ(m.events("main"), Json::array({Json{{"event", "menu-navigate"}, {"payload", "/settings"}},
                                           Json{{"event", "menu-navigate-back"}, {"payload", nullptr}},
                                           Json{{"event", "menu-command"}, {"payload", "tarvel-3"}}}));
}

// The limit is inclusive: at exactly 30 s the command can still be claimed, and one nanosecond
// later it is gone. Turning the clock back 30 s then leaves an age of 1 ns, so the last claim
// would succeed if the late one had merely refused and kept the command.
TEST(PendingMenuCommand, HeldForThirtySecondsAndClaimedOnce) {
  auto clock = std::make_shared<StepClock>();
  app_menu::PendingMenuCommands p(clock);
  p.queue("menu-command", Json("go-home"));
  clock->advance(30s);
  EXPECT_EQ(p.claim("main", "menu-command"), Json("go-home"));
  EXPECT_FALSE(p.claim("main", "menu-command"));

  p.queue("menu-command", Json("go-home"));
  clock->advance(30s + 1ns);
  EXPECT_FALSE(p.claim("main", "menu-command"));
  // The late claim emptied the slot.
  clock->advance(-30s);
  EXPECT_FALSE(p.claim("main", "menu-command"));
}

// There is one slot for all events, not one for each. Asking for the replaced event finds nothing
// and does not disturb the newer command.
TEST(PendingMenuCommand, ANewerCommandReplacesTheHeldOne) {
  auto clock = std::make_shared<StepClock>();
  app_menu::PendingMenuCommands p(clock);
  p.queue("menu-command", Json("go-home"));
  p.queue("menu-navigate", Json("/settings"));
  EXPECT_FALSE(p.claim("main", "menu-command"));
  EXPECT_EQ(p.claim("main", "menu-navigate"), Json("/settings"));
}

// Neither queue nor claim fails on a poisoned slot; the command is simply lost.
TEST(PendingMenuCommand, APoisonedSlotHoldsNothing) {
  app_menu::PendingMenuCommands p(std::make_shared<StepClock>());
  p.poison();
  p.queue("menu-command", Json("go-home"));
  EXPECT_FALSE(p.claim("main", "menu-command"));
}

// Moves to the next fixed step in the given direction and stops at 0.67 and 2.0. A factor very
// close to a step counts as that step: 1.0995 is taken as 1.1, so "in" gives 1.25 and not 1.1.
// Values between steps go to the neighbour, 1.05 "out" to 1.0, and those outside the range return
// to its nearest end. An unknown direction acts like "reset".
TEST(Zoom, Steps) {
  struct Case {
    double from;
    const char* direction;
    double to;
  } cases[] = {{1.0, "in", 1.1},    {1.1, "in", 1.25},  {2.0, "in", 2.0},   {1.75, "in", 2.0},   {0.67, "out", 0.67},
               {1.05, "out", 1.0},  {1.0, "out", 0.9},  {0.75, "out", 0.67}, {1.0995, "in", 1.25}, {1.1005, "out", 1.0},
               {1.25, "reset", 1.0},
               {1.25, "sideways", 1.0}, {0.5, "in", 0.67}, {3.0, "out", 2.0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(app_menu::zoom_step(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

TEST(Zoom, TheFocusedWorkspaceWindowZoomsAndItsFactorIsKept) {
  MenuApp m;
  m.open_focused("workspace-2");
  auto zoom_of = [&](const std::string& label) {
    return m.h().on_main([&] { return m.app().get_window(label)->zoom(); });
  };
  // The command and the menu item work on the same factor: 1.0 becomes 1.1 here, and the click
  // below makes it 1.25.
  ASSERT_TRUE(m.h().invoke("zoom_workspace_window", {{"direction", "in"}}).ok);
  ASSERT_TRUE(m.click("zoom-in").ok());
  EXPECT_DOUBLE_EQ(zoom_of("workspace-2"), 1.25);
  EXPECT_DOUBLE_EQ(zoom_of("main"), 1.0);
  ASSERT_TRUE(m.click("zoom-reset").ok());
  EXPECT_DOUBLE_EQ(zoom_of("workspace-2"), 1.0);

  // A meeting window's focus makes "main" the target.
  m.open_focused("meeting");
  ASSERT_TRUE(m.click("zoom-out").ok());
  EXPECT_DOUBLE_EQ(zoom_of("main"), 0.9);
  // The factor is also stored by window label, apart from the window itself; at throws if "main"
  // has no entry.
  double kept = m.h().on_main([&] { return m.app().try_state<app_menu::WindowZoom>()->factors.lock()->at("main"); });
  EXPECT_DOUBLE_EQ(kept, 0.9);

  // No window "main": nothing happens.
  m.close("main");
  EXPECT_EQ(m.h().invoke("zoom_workspace_window", {{"direction", "in"}}).value, Json(nullptr));
}

// Unlike menu commands, pasted text goes to whichever window has focus, so a meeting window gets
// it and there is no fallback to "main". Markup in the text is passed on as plain characters.
TEST(PasteMatchStyle, TheClipboardTextGoesToTheFocusedWindow) {
  MenuApp m;
  m.open_focused("meeting");
  (void)m.events("meeting");
  m.h().on_main([&] { m.backend().set_clipboard_text("plain <b>text</b>"); });
  ASSERT_TRUE(m.click("paste-match-style").ok());
  EXPECT_EQ(m.events("meeting"), Json::array({Json{{"event", "paste-match-style"}, {"payload", "plain <b>text</b>"}}}));
  EXPECT_EQ(m.events("main"), Json::array());
}

TEST(PasteMatchStyle, NoTextOnTheClipboardSendsNothingAndSaysSo) {
  testing::LogCapture logs;
  MenuApp m;
  m.focus("main");
  (void)m.events("main");
  m.h().on_main([&] { m.backend().set_clipboard_text(std::nullopt); });
  // The click counts as done even without text. The log line is the only trace, at INFO level and
  // not as an error.
  ASSERT_TRUE(m.click("paste-match-style").ok());
  EXPECT_EQ(m.events("main"), Json::array());
  EXPECT_TRUE(logs.contains("[INFO][tarvels_desktop_lib::app_menu] Paste and Match Style found no clipboard text: "));
}

TEST(MenuEvents, HelpAndIssueItemsOpenTheProductPages) {
  MenuApp m;
  ASSERT_TRUE(m.click("help").ok());
  ASSERT_TRUE(m.click("report-issue").ok());
  // The opener runs off the main thread.
  auto opened = m.opener().wait_for_opened(2);
  std::sort(opened.begin(), opened.end());
  std::vector<std::string> expected{app_menu::kHelpUrl, app_menu::kReportIssueUrl};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(opened, expected);
}

// The whole menu is compared before and after, so a change in labels, states or order would show.
TEST(MenuEvents, ShowAppMenuAnswersNullAndChangesNothing) {
  MenuApp m;
  Json before = m.menu_json();
  auto a = m.h().invoke("show_app_menu");
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, Json(nullptr));
  EXPECT_EQ(m.menu_json(), before);
}

}  // namespace
}  // namespace tarvels
