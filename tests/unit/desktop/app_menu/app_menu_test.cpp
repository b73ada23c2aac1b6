/*
 * Checks the application menu as JSON, and the command set_workspace_menu_state that changes it
 * while the app runs. MenuApp provides an app with the menu installed; the tests read it back with
 * menu_json, flatten it with outline or items_of, and compare the result with kItems or literal
 * lists. Reported state goes in through invoke, wrapped by state(), and is then seen by reading
 * the menu again, because a JSON copy taken earlier does not follow later changes. Position
 * matters: Go is entry 4 of the bar, and its numbered tarvel items begin at entry 16.
 */
#include <gtest/gtest.h>

#include "desktop/app_menu/app_menu.h"
#include "desktop/app_menu/menu_fixture.h"

namespace tarvels {
namespace {

using testing::MenuApp;

// One expected program item. Standard items such as "std:quit" and the numbered tarvel items have
// no row here: the first carry a name instead of an id, the second exist only after titles are
// reported.
struct ItemRow {
  const char* id;
  const char* label;
  const char* accelerator;  // null: none
  // State at startup, before any call of set_workspace_menu_state.
  bool enabled;
};

// Must list each program item of the fresh menu exactly once, in any order, since rows are looked
// up by id. Adding an item to the menu needs a row here and an entry in the outline of its submenu
// below.
const ItemRow kItems[] = {
    {"check-updates", "Check for Updates...", nullptr, true},
    {"settings", "Settings...", "CmdOrCtrl+,", true},
    {"show-agents", "Your Agents...", "CmdOrCtrl+Shift+C", true},
    {"new-item", "New...", "CmdOrCtrl+N", false},
    {"new-thread", "Thread", nullptr, false},
    {"new-document", "Document", nullptr, false},
    {"new-table", "Table", nullptr, false},
    {"new-app", "App or Canvas", nullptr, false},
    {"new-theme", "Theme", nullptr, false},
    {"upload-file", "Upload File...", nullptr, false},
    {"new-window", "New Window", "CmdOrCtrl+Shift+N", true},
    {"new-tarvel", "New Tarvel...", "CmdOrCtrl+Alt+N", true},
    {"join-tarvel", "Join Tarvel...", nullptr, true},
    {"mark-tarvel-read", "Mark Tarvel as Read", "Shift+Escape", false},
    {"paste-match-style", "Paste and Match Style", "CmdOrCtrl+Shift+V", true},
    {"mention-to-ai", "Mention to AI", "CmdOrCtrl+Shift+M", true},
    {"toggle-build-pane", "Show/Hide Build Pane", "CmdOrCtrl+J", false},
    {"zoom-reset", "Actual Size", "CmdOrCtrl+0", true},
    {"zoom-in", "Zoom In", "CmdOrCtrl+=", true},
    {"zoom-out", "Zoom Out", "CmdOrCtrl+-", true},
    {"reload", "Reload", "CmdOrCtrl+R", true},
    {"open-search", "Search...", "CmdOrCtrl+K", true},
    {"nav-back", "Back", "CmdOrCtrl+[", true},
    {"nav-forward", "Forward", "CmdOrCtrl+]", true},
    {"go-home", "Home", "CmdOrCtrl+Shift+H", false},
    {"go-work", "Work", "CmdOrCtrl+Shift+W", false},
    {"go-activity", "Activity", "CmdOrCtrl+Shift+A", false},
    {"go-skill", "Skills", "CmdOrCtrl+Shift+S", false},
    {"previous-page", "Previous Page", "CmdOrCtrl+Alt+Left", false},
    {"next-page", "Next Page", "CmdOrCtrl+Alt+Right", false},
    {"previous-tarvel", "Previous Tarvel", "CmdOrCtrl+Alt+Up", false},
    {"next-tarvel", "Next Tarvel", "CmdOrCtrl+Alt+Down", false},
    {"help", "Tarvels Help", nullptr, true},
    {"report-issue", "Report an Issue...", nullptr, true},
    {"open-log-file", "Open Log File", nullptr, true},
};

// Program items as "id", separators as "-", standard items as "std:name",
// submenus as "sub:title".
std::vector<std::string> outline(const Json& entries) {
  // Only the given level is flattened. A submenu adds its title and not its contents, so a nested
  // one has to be fetched with find_submenu and outlined separately.
  std::vector<std::string> out;
  for (const auto& e : entries) {
    std::string type = e["type"];
    if (type == "item") out.push_back(e["id"]);
    if (type == "separator") out.push_back("-");
    if (type == "standard") out.push_back("std:" + e["name"].get<std::string>());
    if (type == "submenu") out.push_back("sub:" + e["title"].get<std::string>());
  }
  return out;
}

// Looks at the direct entries only and returns null when no submenu has the title. The pointer
// refers into entries, so the JSON passed in must outlive it; a temporary menu would leave it
// dangling.
const Json* find_submenu(const Json& entries, const std::string& title) {
  for (const auto& e : entries)
    if (e["type"] == "submenu" && e["title"] == title) return &e;
  return nullptr;
}

std::vector<Json> items_of(const Json& menu) {
  std::vector<Json> out;
  // Held in a std::function because the lambda calls itself for nested submenus. Items come out in
  // menu order, with those of a nested submenu at the place where it stands, so "new-thread"
  // follows "new-item".
  std::function<void(const Json&)> walk = [&](const Json& entries) {
    for (const auto& e : entries) {
      if (e["type"] == "item") out.push_back(e);
      if (e["type"] == "submenu") walk(e["entries"]);
    }
  };
  // The top level of the menu holds only submenus, so the walk starts one level down.
  for (const auto& s : menu) walk(s["entries"]);
  return out;
}

TEST(AppMenu, EveryAddedItemHasItsLabelAcceleratorAndStartState) {
  MenuApp m;
  auto items = items_of(m.menu_json());
  // The ids in kItems are distinct, so equal counts together with a match for each row below also
  // prove that the menu has no item missing from the table.
  ASSERT_EQ(items.size(), std::size(kItems));
  for (const auto& row : kItems) {
    SCOPED_TRACE(row.id);
    auto it = std::find_if(items.begin(), items.end(), [&](const Json& j) { return j["id"] == row.id; });
    // Stops the test here, as the lines below dereference the iterator.
    ASSERT_NE(it, items.end());
    EXPECT_EQ((*it)["label"], row.label);
    // A missing accelerator is JSON null. The null pointer is handled apart, since it cannot be
    // turned into a string.
    EXPECT_EQ((*it)["accelerator"], row.accelerator ? Json(row.accelerator) : Json(nullptr));
    EXPECT_EQ((*it)["enabled"], row.enabled);
  }
  // More than the 17 rows that start disabled: following the reported state and starting disabled
  // are separate properties. "new-tarvel", for one, starts enabled and can still be switched off
  // by a report.
  EXPECT_EQ(app_menu::workspace_item_ids().size(), 21u);
}

TEST(AppMenu, TheBarHasSevenSubmenusInOrderWithTheirEntries) {
  MenuApp m;
  Json menu = m.menu_json();
  std::vector<std::string> titles;
  for (const auto& s : menu) titles.push_back(s["title"]);
  EXPECT_EQ(titles, (std::vector<std::string>{"Tarvels", "File", "Edit", "View", "Go", "Window", "Help"}));

  using V = std::vector<std::string>;
  EXPECT_EQ(outline(menu[0]["entries"]), (V{"std:about", "check-updates", "-", "settings", "show-agents", "-",
                                            "std:hide", "std:hide-others", "std:show-all", "-", "std:quit"}));
  EXPECT_EQ(outline(menu[1]["entries"]), (V{"new-item", "sub:New", "new-window", "-", "new-tarvel", "join-tarvel",
                                            "mark-tarvel-read", "-", "std:close-window"}));
  EXPECT_EQ(outline((*find_submenu(menu[1]["entries"], "New"))["entries"]),
            (V{"new-thread", "-", "new-document", "new-table", "new-app", "new-theme", "-", "upload-file"}));
  EXPECT_EQ(outline(menu[2]["entries"]), (V{"std:undo", "std:redo", "-", "std:cut", "std:copy", "std:paste",
                                            "paste-match-style", "std:select-all", "-", "mention-to-ai"}));
  EXPECT_EQ(outline(menu[3]["entries"]),
            (V{"toggle-build-pane", "-", "zoom-reset", "zoom-in", "zoom-out", "-", "reload"}));
  // These 16 entries are the fixed part of Go. The closing separator is entry 15, and the numbered
  // tarvel items are appended after it, which is where the 16 in the tests below comes from.
  EXPECT_EQ(outline(menu[4]["entries"]),
            (V{"open-search", "-", "nav-back", "nav-forward", "-", "go-home", "go-work", "go-activity", "go-skill", "-",
               "previous-page", "next-page", "-", "previous-tarvel", "next-tarvel", "-"}));
  EXPECT_EQ(outline(menu[5]["entries"]), (V{"std:minimize", "std:maximize", "-", "std:close-window"}));
  EXPECT_EQ(outline(menu[6]["entries"]), (V{"help", "report-issue", "-", "sub:Troubleshooting"}));
  EXPECT_EQ(outline((*find_submenu(menu[6]["entries"], "Troubleshooting"))["entries"]), (V{"open-log-file"}));
}

// Reads the menu anew on each call, so call it after the change under test. The index 4 relies on
// the order of the bar checked above.
Json go_entries(MenuApp& m) { return m.menu_json()[4]["entries"]; }

// Builds the command's arguments: one argument named "state" with both keys, as neither may be
// left out.
Json state(Json enabled, Json tarvels) { return Json{{"state", Json{{"enabled", enabled}, {"tarvels", tarvels}}}}; }

// Only the first nine of twelve titles become items, each with its own digit as accelerator;
// CmdOrCtrl+0 already belongs to "zoom-reset". Titles 10 to 12 are dropped without an error.
TEST(AppMenu, TwelveTitlesGiveNineNumberedItemsAfterTheFixedPart) {
  MenuApp m;
  Json titles = Json::array();
  for (int i = 1; i <= 12; ++i) titles.push_back("Tarvel " + std::to_string(i));
  auto a = m.h().invoke("set_workspace_menu_state", state(Json::object(), titles));
  ASSERT_TRUE(a.ok) << a.value;
  EXPECT_EQ(a.value, Json(nullptr));
  Json go = go_entries(m);
  // Checked before the loop so that its indexes exist: n = 1 reads entry 16 and n = 9 reads entry
  // 24, the last of 25.
  ASSERT_EQ(go.size(), 16u + 9u);
  for (int n = 1; n <= 9; ++n) {
    const Json& e = go[16 + n - 1];
    EXPECT_EQ(e["id"], "tarvel-" + std::to_string(n));
    EXPECT_EQ(e["label"], "Tarvel " + std::to_string(n));
    EXPECT_EQ(e["accelerator"], "CmdOrCtrl+" + std::to_string(n));
    EXPECT_EQ(e["enabled"], true);
  }

  // An empty list takes the numbered items away again and leaves the fixed part alone.
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state(Json::object(), Json::array())).ok);
  EXPECT_EQ(go_entries(m).size(), 16u);
}

TEST(AppMenu, TheSameTitlesKeepTheNumberedItemsAndAChangedTitleReplacesThemAll) {
  MenuApp m;
  Json titles = {"A", "B", "C", "D", "E"};
  // Copies the list of item handles on the main thread, holding the state's lock just for the
  // copy. The elements are pointers, so comparing two lists compares the identity of the items and
  // not their labels.
  auto shown_items = [&] {
    return m.h().on_main([&] {
      auto menu = m.app().try_state<app_menu::WorkspaceMenu>();
      return menu->state.lock()->tarvel_items;
    });
  };
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state(Json::object(), titles)).ok);
  auto first = shown_items();
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state(Json::object(), titles)).ok);
  auto again = shown_items();
  ASSERT_EQ(first.size(), 5u);
  // Reporting equal titles again must not rebuild the items; new ones with the same labels would
  // fail here.
  EXPECT_EQ(first, again);

  titles[3] = "D renamed";
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state(Json::object(), titles)).ok);
  auto changed = shown_items();
  ASSERT_EQ(changed.size(), 5u);
  // One changed title out of five replaces all five items, including the four whose titles stayed
  // the same.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NE(changed[i], first[i]) << i;
  EXPECT_EQ(changed[3]->label(), "D renamed");
  EXPECT_EQ(go_entries(m).size(), 16u + 5u);
}

// Ids come from the position in the list and not from the title, so equal titles still give items
// that can be told apart.
TEST(AppMenu, TwoTarvelsWithOneTitleGetTwoItems) {
  MenuApp m;
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state(Json::object(), {"Same", "Same"})).ok);
  Json go = go_entries(m);
  EXPECT_EQ(go[16]["label"], "Same");
  EXPECT_EQ(go[17]["label"], "Same");
  EXPECT_EQ(go[16]["id"], "tarvel-1");
  EXPECT_EQ(go[17]["id"], "tarvel-2");
}

TEST(AppMenu, OnlyWorkspaceItemsFollowTheReportedState) {
  MenuApp m;
  // Fetches the menu on each call. An id that is not found is recorded as a failure, so a misspelt
  // id cannot pass an EXPECT_FALSE through the returned false.
  auto enabled = [&](const std::string& id) {
    for (const auto& i : items_of(m.menu_json()))
      if (i["id"] == id) return i["enabled"].get<bool>();
    ADD_FAILURE() << id;
    return false;
  };
  ASSERT_TRUE(m.h()
                  .invoke("set_workspace_menu_state",
                          state({{"new-window", false}, {"settings", false}, {"go-home", true}, {"unknown", true},
                                 {"new-tarvel", false}},
                                Json::array()))
                  .ok);
  // "new-window" and "settings" are not workspace items, so the reported false has no effect on
  // them. The id "unknown" is skipped without making the call fail.
  EXPECT_TRUE(enabled("new-window"));
  EXPECT_TRUE(enabled("settings"));
  EXPECT_TRUE(enabled("go-home"));
  EXPECT_FALSE(enabled("new-tarvel"));

  // Another window's state that does not name an item leaves it as it is.
  ASSERT_TRUE(m.h().invoke("set_workspace_menu_state", state({{"go-work", true}}, Json::array())).ok);
  EXPECT_FALSE(enabled("new-tarvel"));
  EXPECT_TRUE(enabled("go-home"));
  EXPECT_TRUE(enabled("go-work"));
}

// Each case spoils one thing: a missing key, a value of the wrong type inside "enabled", or a
// state that is no object. The error must name the reason as well as the argument and the command.
TEST(AppMenu, AStateWithoutBothKeysIsRefusedByTheArgumentReader) {
  MenuApp m;
  struct Case {
    Json args;
    const char* reason;
  } cases[] = {
      {Json{{"state", Json{{"enabled", Json::object()}}}}, "missing field `tarvels`"},
      {Json{{"state", Json{{"tarvels", Json::array()}}}}, "missing field `enabled`"},
      {Json{{"state", Json{{"enabled", {{"go-home", "yes"}}}, {"tarvels", Json::array()}}}}, "expected a boolean"},
      {Json{{"state", "x"}}, "expected struct WorkspaceMenuStateInput"},
  };
  for (const auto& c : cases) {
    auto a = m.h().invoke("set_workspace_menu_state", c.args);
    EXPECT_FALSE(a.ok) << c.args;
    // Searches the serialized value, which works whatever JSON type the error has.
    EXPECT_NE(a.value.dump().find(c.reason), std::string::npos) << a.value;
    EXPECT_NE(a.value.dump().find("invalid args `state` for command `set_workspace_menu_state`"), std::string::npos);
  }
}

TEST(AppMenu, APoisonedMenuStateRejects) {
  MenuApp m;
  // Marks the lock as if a holder had failed. The command must then answer with an error instead
  // of using the state behind it.
  m.h().on_main([&] { m.app().try_state<app_menu::WorkspaceMenu>()->state.lock().poison(); });
  auto a = m.h().invoke("set_workspace_menu_state", state(Json::object(), Json::array()));
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value, "poisoned lock: another task failed inside");
}

// Calls the function directly on an app that has no menu state. The report is dropped and counts
// as success, even with a title to show.
TEST(AppMenu, WithoutTheMenuTheStateIsIgnored) {
  testing::HeadlessApp h;
  app_menu::WorkspaceMenuStateInput input;
  input.tarvels = {"A"};
  EXPECT_TRUE(h.on_main([&] { return app_menu::set_workspace_menu_state(h.app(), input); }).ok());
}

// A disabled item and an id that does not exist both give an error; "go-home" is disabled until a
// report enables it.
TEST(AppMenu, DisabledItemsCannotBeClicked) {
  MenuApp m;
  EXPECT_FALSE(m.click("go-home").ok());
  EXPECT_FALSE(m.click("no-such-item").ok());
  EXPECT_TRUE(m.click("settings").ok());
}

}  // namespace
}  // namespace tarvels
