/*
 * Tests the desktop window session store, which remembers open windows across launches as a list
 * of entries in one JSON file. Entry tests check validity rules and JSON conversion on their own.
 * The rest drive a headless application through its commands, so a call passes through the command
 * table to the store and its answer comes back as JSON. The fixture's temporary home outlives the
 * applications started in a test, which lets a second application stand for the next launch. A
 * process-wide exit flag separates quitting from closing a window by hand, so it has to be lowered
 * between simulated launches.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/fs.h"
#include "app/commands.h"
#include "app/run.h"
#include "support/headless_app.h"
#include "desktop/window_session/window_session.h"

namespace tarvels {
namespace {

using window_session::DesktopWindowSessionEntry;
using window_session::DesktopWindowSessionRole;

std::string bytes(std::size_t n, char c = 'a') { return std::string(n, c); }

// The defaults make a valid entry for `main` or a `workspace-` label with a suffix, so a test
// names just the part it wants to vary. Changing a default affects the expected JSON in the upsert
// test, which spells out `/acme`, `acme` and a null title.
DesktopWindowSessionEntry entry(std::string label, DesktopWindowSessionRole role = DesktopWindowSessionRole::Workspace,
                                std::string route = "/acme", std::string workspace = "acme",
                                std::optional<std::string> title = std::nullopt) {
  return {std::move(label), role, std::move(route), std::move(workspace), std::move(title)};
}

// Which labels are valid depends on the role: `settings` passes with the settings role and fails
// as a workspace. Size limits are tested on both sides, in bytes. The route limit includes its
// leading slash, so "/" plus 4095 bytes makes 4096 and passes, while one byte more fails. Strings
// with a NUL are built with an explicit length, because construction from a plain literal would
// stop at the NUL and test a shorter, valid value.
TEST(WindowSession, EntryValidity) {
  using R = DesktopWindowSessionRole;
  struct Case {
    const char* name;
    DesktopWindowSessionEntry e;
    bool valid;
  } cases[] = {
      {"main", entry("main"), true},
      {"workspace-1", entry("workspace-1"), true},
      {"workspace- alone", entry("workspace-"), false},
      {"settings as a workspace", entry("settings"), false},
      {"settings", entry("settings", R::Settings), true},
      {"main as settings", entry("main", R::Settings), false},
      {"account-portal", entry("account-portal", R::AccountPortal), true},
      {"settings as account-portal", entry("settings", R::AccountPortal), false},
      {"workspace 255 bytes", entry("main", R::Workspace, "/", bytes(255)), true},
      {"workspace 256 bytes", entry("main", R::Workspace, "/", bytes(256)), false},
      {"empty workspace", entry("main", R::Workspace, "/", ""), false},
      {"workspace with /", entry("main", R::Workspace, "/", "a/b"), false},
      {"workspace with ?", entry("main", R::Workspace, "/", "a?b"), false},
      {"workspace with #", entry("main", R::Workspace, "/", "a#b"), false},
      {"workspace with NUL", entry("main", R::Workspace, "/", std::string("a\0b", 3)), false},
      {"route /", entry("main", R::Workspace, "/"), true},
      {"empty route", entry("main", R::Workspace, ""), false},
      {"route //x", entry("main", R::Workspace, "//x"), false},
      {"route //", entry("main", R::Workspace, "//"), false},
      {"relative route", entry("main", R::Workspace, "acme"), false},
      {"route 4096 bytes", entry("main", R::Workspace, "/" + bytes(4095)), true},
      {"route 4097 bytes", entry("main", R::Workspace, "/" + bytes(4096)), false},
      {"route with NUL", entry("main", R::Workspace, std::string("/a\0", 3)), false},
      {"title 512 bytes", entry("main", R::Workspace, "/", "acme", bytes(512)), true},
      {"title 513 bytes", entry("main", R::Workspace, "/", "acme", bytes(513)), false},
      {"title with NUL", entry("main", R::Workspace, "/", "acme", std::string("a\0", 2)), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.e.is_valid(), c.valid) << c.name;
}

// Reading accepts the keys in any order, ignores the unknown key `x`, and treats a missing title
// like a null one. Writing has one fixed order and includes the title even when it is null.
TEST(WindowSession, EntryReadsAndWritesInFieldOrder) {
  struct Case {
    const char* json;
    // Exactly one of `written` and `error` is set in a case, and the loop chooses its branch by
    // testing `written`.
    const char* written;  // nullptr: fails to read with `error`
    const char* error;
  } cases[] = {
      {R"({"label":"main","role":"workspace","route":"/a","workspace":"a"})",
       R"({"label":"main","role":"workspace","route":"/a","workspace":"a","title":null})", nullptr},
      {R"({"title":"T","workspace":"a","route":"/a","role":"account-portal","label":"account-portal","x":1})",
       R"({"label":"account-portal","role":"account-portal","route":"/a","workspace":"a","title":"T"})", nullptr},
      {R"({"label":"main","role":"workspace","route":"/a","workspace":"a","title":null})",
       R"({"label":"main","role":"workspace","route":"/a","workspace":"a","title":null})", nullptr},
      {R"({"label":"main","role":"window","route":"/a","workspace":"a"})", nullptr,
       "unknown variant `window`, expected one of `workspace`, `settings`, `account-portal`"},
      {R"({"label":"main","route":"/a","workspace":"a"})", nullptr, "missing field `role`"},
      {R"({"label":1,"role":"workspace","route":"/a","workspace":"a"})", nullptr,
       "invalid type: integer `1`, expected a string"},
      {R"({"label":"main","role":"workspace","route":"/a","workspace":"a","title":5})", nullptr,
       "invalid type: integer `5`, expected a string"},
  };
  for (const auto& c : cases) {
    // The inner `value()` assumes the case is well-formed JSON, so the failures under test come
    // from the entry reader and not from the parser.
    auto read = DesktopWindowSessionEntry::from_json(json::parse(c.json).value());
    if (c.written) {
      ASSERT_TRUE(read.ok()) << c.json << ": " << read.error();
      // Comparing the dumped text rather than two JSON values makes key order part of the check.
      EXPECT_EQ(json::dump(read->to_json()), c.written);
    } else {
      ASSERT_FALSE(read.ok()) << c.json;
      EXPECT_EQ(read.error(), c.error) << c.json;
    }
  }
}

// The application as start-up assembles it for window sessions: the exit
// hook, the window-event handler, and the four commands.
class SessionApp {
 public:
  // The application is told not to make its own home, so it works in the one the fixture provides.
  // Without that, a second instance would not find the file the first one left.
  SessionApp() {
    auto table = std::make_shared<commands::CommandTable>();
    window_session::install_commands(*table);
    testing::HeadlessApp::Options o;
    o.own_home = false;
    o.plugins.push_back(window_session::lifecycle_plugin());
    // The handler holds a shared pointer to the table by value, which keeps the commands alive
    // after this constructor returns. The services below are held in the same way.
    o.invoke = [table](shell::App& a, const shell::Invoke& i) { return table->dispatch(a, i); };
    auto services = std::make_shared<app::Services>(app::default_services());
    o.window_events = [services](shell::App& a, shell::Window& w, const shell::WindowEvent& e) {
      app::handle_window_event(a, w, e, *services);
    };
    h_ = std::make_unique<testing::HeadlessApp>(std::move(o));
  }
  ~SessionApp() { quit(); }

  testing::HeadlessApp& h() { return *h_; }
  // Creates the window on the main thread. A failed assertion inside the lambda leaves just the
  // lambda, so the test is marked as failed but continues after this call.
  void open(const std::string& label) {
    h_->on_main([&] {
      WindowConfig c;
      c.label = label;
      ASSERT_TRUE(h_->app().create_window(c).ok());
    });
  }
  // Closes through the window's ordinary close request and requires the label to be open, since
  // the lookup is dereferenced unchecked. The empty second call makes another trip through the
  // main thread, so work the close queued ahead of it has run before this returns.
  void close_by_hand(const std::string& label) {
    h_->on_main([&] { h_->app().get_window(label)->close(); });
    h_->on_main([] {});
  }
  // Returns the answer unchecked, because some tests need its value as well as its success.
  testing::Answer upsert(const DesktopWindowSessionEntry& e) {
    return h_->invoke("desktop_window_session_upsert", Json{{"entry", e.to_json()}});
  }
  // Asks the running application and not the file, keeping the order of the answer so that tests
  // can check sorting.
  std::vector<std::string> labels() {
    auto a = h_->invoke("desktop_window_session_list");
    EXPECT_TRUE(a.ok) << a.value;
    std::vector<std::string> out;
    for (auto& e : a.value) out.push_back(e["label"]);
    return out;
  }
  // Destroying the headless application is what simulates quitting. A second call does nothing, so
  // the destructor may follow an explicit quit, but `h()` must not be used afterwards.
  void quit() { h_.reset(); }

 private:
  std::unique_ptr<testing::HeadlessApp> h_;
};

class WindowSessions : public ::testing::Test {
 protected:
  // The flag is global to the process and a quitting application leaves it raised. Lowering it
  // before and after each test keeps one test's exit from changing how the next one treats closed
  // windows.
  void SetUp() override { window_session::APP_EXITING.store(false); }
  void TearDown() override { window_session::APP_EXITING.store(false); }
  std::filesystem::path file() const {
    return home_.data() / "app.tarvels.desktop" / window_session::kStoreFile;
  }
  // Seeds the store before an application starts. The directory is made first because an output
  // stream does not create it, and the temporary stream closes at the end of its statement, so the
  // text is in the file when this returns.
  void write_file(const Json& windows) {
    (void)fs::ensure_private_dir(file().parent_path());
    std::ofstream(file()) << json::dump(Json{{"windows", windows}});
  }
  // Reads the file directly, past the application, to show what was really written. The file must
  // exist and parse, or `value()` has nothing to give.
  Json stored() { return json::parse(fs::read_file(file()).value()).value()["windows"]; }

  testing::TempHome home_;
};

// Closing a window by hand drops its entry, while quitting closes windows too but must keep
// theirs. Each case runs one application to its end and then asks a second one what it remembers.
TEST_F(WindowSessions, WhatQuittingKeepsAndWhatClosingByHandForgets) {
  struct Case {
    const char* name;
    std::vector<std::string> closed_by_hand;
    std::vector<std::string> remembered;
  } cases[] = {
      {"quit with both open", {}, {"workspace-1", "workspace-2"}},
      {"one closed by hand, then quit", {"workspace-1"}, {"workspace-2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_session::APP_EXITING.store(false);
    {
      SessionApp app;
      // The cases share one home, so entries left by the previous case have to go before this one
      // starts.
      EXPECT_EQ(app.h().invoke("desktop_window_session_clear").ok, true);
      for (auto label : {"workspace-1", "workspace-2"}) {
        app.open(label);
        EXPECT_TRUE(app.upsert(entry(label)).ok);
      }
      for (auto& label : c.closed_by_hand) app.close_by_hand(label);
    }
    // The inner scope has ended, so the first application has quit and raised the flag.
    EXPECT_TRUE(window_session::APP_EXITING.load());
    // A real next launch would be a new process with the flag down, so the test lowers it by hand.
    window_session::APP_EXITING.store(false);
    SessionApp next_launch;
    EXPECT_EQ(next_launch.labels(), c.remembered);
  }
}

TEST_F(WindowSessions, ADestroyedWindowIsForgottenWhileRunning) {
  SessionApp app;
  app.open("workspace-1");
  ASSERT_TRUE(app.upsert(entry("workspace-1")).ok);
  // Destroying skips the close request used elsewhere, so this covers forgetting by the second way
  // a window can go.
  app.h().on_main([&] { app.h().app().get_window("workspace-1")->destroy(); });
  app.h().on_main([] {});
  EXPECT_TRUE(app.labels().empty());
}

TEST_F(WindowSessions, UpsertKeepsOneEntryPerLabelSortedByLabel) {
  SessionApp app;
  for (auto label : {"workspace-b", "main", "workspace-a"}) {
    // The headless application already has a `main` window, and creating it again would fail on
    // the duplicate label.
    if (std::string(label) != "main") app.open(label);
    ASSERT_TRUE(app.upsert(entry(label)).ok) << label;
  }
  // The label is already stored, so this replaces its entry: the list stays at three and the route
  // at index 1 becomes the newer one.
  ASSERT_TRUE(app.upsert(entry("workspace-a", DesktopWindowSessionRole::Workspace, "/acme/newer")).ok);
  EXPECT_EQ(app.labels(), (std::vector<std::string>{"main", "workspace-a", "workspace-b"}));
  auto list = app.h().invoke("desktop_window_session_list").value;
  EXPECT_EQ(list[1]["route"], "/acme/newer");
  EXPECT_EQ(json::dump(list[0]), R"({"label":"main","role":"workspace","route":"/acme","workspace":"acme","title":null})");
}

// An entry is refused when it breaks the validity rules, when its window is not open, or when the
// record cannot be read. The texts are compared whole, so rewording an error breaks this test.
TEST_F(WindowSessions, UpsertRejections) {
  SessionApp app;
  struct Case {
    const char* name;
    Json args;
    Json error;
  } cases[] = {
      {"invalid entry", Json{{"entry", entry("main", DesktopWindowSessionRole::Workspace, "//x").to_json()}},
       "Invalid desktop window session entry."},
      {"no such window", Json{{"entry", entry("workspace-9").to_json()}},
       "Cannot remember a desktop window that is not open."},
      {"unreadable record", Json{{"entry", Json{{"label", "main"}}}},
       "invalid args `entry` for command `desktop_window_session_upsert`: missing field `role`"},
  };
  for (const auto& c : cases) {
    auto a = app.h().invoke("desktop_window_session_upsert", c.args);
    EXPECT_FALSE(a.ok) << c.name;
    EXPECT_EQ(a.value, c.error) << c.name;
  }
  // The home starts without a store file, so its absence shows that no refused call wrote
  // anything.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(WindowSessions, TheListHoldsAtMost35Entries) {
  Json forty = Json::array();
  // Gives forty entries, `workspace-10` to `workspace-49`. With two digits throughout, text order
  // matches number order, so the first 35 end at `workspace-44`.
  for (int i = 10; i < 50; ++i) forty.push_back(entry("workspace-" + std::to_string(i)).to_json());
  write_file(forty);
  SessionApp app;
  auto labels = app.labels();
  ASSERT_EQ(labels.size(), 35u);
  EXPECT_EQ(labels.back(), "workspace-44");
  // The cut reaches the file as well as the answer.
  EXPECT_EQ(stored().size(), 35u);

  // Full: a new label that sorts after all of them is not kept, yet answered.
  app.open("workspace-99");
  auto a = app.upsert(entry("workspace-99"));
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.value, Json(nullptr));
  EXPECT_EQ(app.labels().back(), "workspace-44");
  // One that sorts first pushes the last one out.
  app.open("workspace-0");
  // `workspace-0` sorts before `workspace-10`, making 36 entries. The cut then removes
  // `workspace-44`, and `workspace-43` becomes the last.
  EXPECT_TRUE(app.upsert(entry("workspace-0")).ok);
  labels = app.labels();
  EXPECT_EQ(labels.front(), "workspace-0");
  EXPECT_EQ(labels.back(), "workspace-43");
}

// One unreadable element makes the whole list count as empty, whereas entries that read but are
// invalid are dropped one by one. Only the second kind of repair is written back: the unreadable
// lists keep their stored size, and the last case shrinks from three elements to one.
TEST_F(WindowSessions, StoredListsThatDoNotReadCountAsEmpty) {
  struct Case {
    const char* name;
    Json windows;
    std::vector<std::string> listed;
    // This is the JSON size, so the object in the first case counts as 1 for its single key.
    std::size_t stored_after;
  } cases[] = {
      {"an object", Json{{"label", "main"}}, {}, 1},
      {"one unreadable element", Json::array({entry("main").to_json(), Json{{"label", "x"}}}), {}, 2},
      {"invalid entries dropped and written back",
       Json::array({entry("main").to_json(), entry("workspace-").to_json(), entry("settings").to_json()}),
       {"main"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(c.windows);
    SessionApp app;
    EXPECT_EQ(app.labels(), c.listed);
    EXPECT_EQ(stored().size(), c.stored_after);
  }
}

TEST_F(WindowSessions, ForgetAndClear) {
  write_file(Json::array({entry("main").to_json(), entry("workspace-1").to_json()}));
  auto before = std::filesystem::last_write_time(file());
  SessionApp app;
  // Nothing stored under the label: nothing is written.
  EXPECT_TRUE(app.h().invoke("desktop_window_session_forget", Json{{"label", "workspace-7"}}).ok);
  // An unchanged modification time shows that forgetting an unknown label leaves the file alone.
  EXPECT_EQ(std::filesystem::last_write_time(file()), before);
  EXPECT_TRUE(app.h().invoke("desktop_window_session_forget", Json{{"label", "main"}}).ok);
  EXPECT_EQ(app.labels(), (std::vector<std::string>{"workspace-1"}));
  EXPECT_TRUE(app.h().invoke("desktop_window_session_clear").ok);
  // Clearing leaves an empty array under `windows` and keeps the key.
  EXPECT_EQ(stored(), Json::array());
}

TEST_F(WindowSessions, AStoreFileThatDoesNotParseRejectsWithItsError) {
  (void)fs::ensure_private_dir(file().parent_path());
  // Unlike a list of the wrong shape, text that is not JSON makes the command fail instead of
  // listing nothing.
  std::ofstream(file()) << "{ not json";
  SessionApp app;
  auto a = app.h().invoke("desktop_window_session_list");
  EXPECT_FALSE(a.ok);
  EXPECT_NE(a.value.get<std::string>().find("failed to parse store"), std::string::npos) << a.value;
}

}  // namespace
}  // namespace tarvels
