// The open dialog on a real display: the chooser a page asks for, modal to
// the page's window, answered the way a person answers it (keys typed into
// it through the X server, by the same helper the end-to-end tests use).
#include <gtk/gtk.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "harness.h"
#include "shell/facilities/facilities.h"

namespace tarvels::gtk_test {
namespace {

namespace stdfs = std::filesystem;

// The path comes from the source folder set at build time, so that folder has to be there when the
// tests run. The script's first argument picks the action: find, choose or cancel.
const std::string kHelper = std::string(TARVELS_SOURCE_DIR) + "/tests/e2e/file_chooser.sh";

std::shared_ptr<FixtureAssets> plain_page() {
  auto assets = std::make_shared<FixtureAssets>();
  assets->put("/index.html", "<!doctype html><html><head><meta charset=\"utf-8\"><title>Fixture</title></head>"
                             "<body><h1>Dialogs</h1></body></html>");
  return assets;
}

// The dialog facility is the only plugin and the handler answers false to every call, so the
// page's open call rests on the facility alone. The spec owns its plugins and can't be copied, so
// each run_app gets a new one.
AppSpec dialog_spec() {
  AppSpec spec;
  spec.context = test_context();
  spec.assets = plain_page();
  spec.plugins.push_back(shell::facilities::make_dialog_facility());
  spec.invoke = [](shell::App&, const shell::Invoke&) { return false; };
  return spec;
}

// Plain values copied out on the GTK thread, so the test's thread can compare them without
// touching a widget. The defaults are what an absent chooser yields.
struct ChooserState {
  bool found = false;
  bool modal = false;
  bool transient_for_caller = false;
  bool folders = false;
  bool multiple = false;
  std::string start;  // the folder it shows first
};

// The mapped file chooser titled `title`, as GTK holds it.
GtkWidget* chooser_titled(const std::string& title) {
  // Must run on GTK's thread, so callers go through on_main. The list belongs to the caller and is
  // freed below; the widgets in it stay GTK's, and the answer is a borrowed pointer.
  GList* tops = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = tops; l; l = l->next) {
    auto* w = GTK_WIDGET(l->data);
    const char* t = gtk_window_get_title(GTK_WINDOW(w));
    // A window may have no title, so t is checked before the comparison. The mapped check passes
    // over a chooser that exists but isn't shown. If two match, the last in the list is answered.
    if (GTK_IS_FILE_CHOOSER_DIALOG(w) && gtk_widget_get_mapped(w) && t && title == t) found = w;
  }
  g_list_free(tops);
  return found;
}

// Lookup and reads share one task on the GTK thread, so the chooser can't be destroyed between
// them. Capturing by reference works because on_main waits for the task.
ChooserState inspect(Session& s, const std::string& title, const std::string& caller) {
  return s.on_main([&] {
    ChooserState st;
    GtkWidget* w = chooser_titled(title);
    if (!w) return st;
    st.found = true;
    st.modal = gtk_window_get_modal(GTK_WINDOW(w));
    auto parent = s.window(caller);
    // False when the caller's window is already gone, as well as when the chooser belongs to
    // another window.
    st.transient_for_caller =
        parent && GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(w))) == shell::gtk::native_window(*parent);
    st.folders = gtk_file_chooser_get_action(GTK_FILE_CHOOSER(w)) == GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    st.multiple = gtk_file_chooser_get_select_multiple(GTK_FILE_CHOOSER(w));
    // GTK answers a new string, or null when the chooser shows no folder. Null leaves start empty,
    // which fails the test's comparison with a real folder.
    if (gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(w))) {
      st.start = folder;
      g_free(folder);
    }
    return st;
  });
}

// Starts the page's call; its outcome lands in `slot`.
void start_open(Session& s, const std::string& label, const std::string& slot, const std::string& options) {
  // The script returns true at once and not the promise: the chooser stays open until the helper
  // answers it, and that happens only after this call returns. Both outcomes fill the slot, so a
  // rejected call ends the later wait too.
  auto started = s.eval(label, "(function(){ __TARVELS__.invoke('plugin:dialog|open', { options: " + options +
                                   " }).then(function (v) { " + slot + " = { ok: true, value: v }; }, function (e) { " +
                                   slot + " = { ok: false, error: e }; }); return true; })()");
  // A failed ASSERT leaves only this helper. The test itself goes on and stops at its own check
  // that a chooser was found.
  ASSERT_TRUE(started) << started.error();
}

// The process id goes along with the title to tell the helper whose chooser is meant. Only the
// first line of its output is kept: "123\nmore" gives "123", and text without a line break is kept
// whole. A failed search gives an empty string.
std::string find_chooser(const std::string& title) {
  auto found = run_program(kHelper + " find " + std::to_string(::getpid()) + " '" + title + "' 60");
  auto id = found.text.substr(0, found.text.find('\n'));
  return found.status == 0 ? id : "";
}

TEST(GtkDialog, TheChooserIsModalToTheCallerAndAnswersWhatThePersonChose) {
  TARVELS_REQUIRE_DISPLAY();
  auto home = temporary_root() / "chooser";
  auto site = home / "Projects" / "site";
  stdfs::create_directories(site);
  // The sibling shares the prefix "site", so a choice made by prefix could land on the wrong
  // folder and would not equal the expected path.
  stdfs::create_directories(home / "Projects" / "site-old");
  auto notes = home / "notes.txt";
  { std::ofstream(notes) << "notes"; }

  struct Case {
    const char* name;
    const char* title;
    std::string options;
    std::string choose;  // empty: the person cancels
    bool folders, multiple;
    std::string start;  // empty: the home folder
    Json expected;
  };
  // The title stands both in the options and as the search key, so the two must agree in each row.
  // With multiple set, even a single file comes back as an array of one; a cancelled chooser gives
  // null.
  const Case cases[] = {
      {"a folder", "Choose a coding folder",
       "{ directory: true, multiple: false, title: 'Choose a coding folder', defaultPath: '" +
           (home / "Projects").string() + "' }",
       site.string(), true, false, (home / "Projects").string(), Json(site.string())},
      {"a file", "Pick notes", "{ title: 'Pick notes' }", notes.string(), false, false, "", Json(notes.string())},
      {"files", "Pick files", "{ title: 'Pick files', multiple: true }", notes.string(), false, true, "",
       Json::array({notes.string()})},
      {"cancelled", "Choose a coding folder", "{ directory: true, title: 'Choose a coding folder' }", "", true, false,
       "", Json(nullptr)},
  };
  run_app(dialog_spec(), [&](Session& s) {
    // The "|| null" matters: wait_for takes false for an answer, so a page that is still loading
    // has to yield null to keep it waiting.
    ASSERT_TRUE(s.wait_for("main", "(window.__TARVELS__ && document.readyState === 'complete') || null"));
    int n = 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Each case has its own slot (window.__opened0, window.__opened1 and so on). A shared one
      // would still hold the previous outcome, and wait_for would answer with it at once.
      std::string slot = "window.__opened" + std::to_string(n++);
      start_open(s, "main", slot, c.options);
      auto window = find_chooser(c.title);
      ASSERT_FALSE(window.empty()) << "no chooser titled " << c.title;
      // Inspected before the answer is given, because answering closes the chooser.
      auto st = inspect(s, c.title, "main");
      ASSERT_TRUE(st.found);
      EXPECT_TRUE(st.modal);
      EXPECT_TRUE(st.transient_for_caller);
      EXPECT_EQ(st.folders, c.folders);
      EXPECT_EQ(st.multiple, c.multiple);
      // Never the recent files, where no folder can be picked.
      EXPECT_EQ(st.start, c.start.empty() ? s.on_main([] { return std::string(g_get_home_dir()); }) : c.start);
      auto answered = c.choose.empty() ? run_program(kHelper + " cancel " + window)
                                       : run_program(kHelper + " choose " + window + " '" + c.choose + "'");
      ASSERT_EQ(answered.status, 0) << answered.text;
      // The wait is for the slot's object, not for its value, so a cancelled call, stored as { ok:
      // true, value: null }, ends it too.
      auto outcome = s.wait_for("main", slot);
      ASSERT_TRUE(outcome) << outcome.error();
      EXPECT_EQ((*outcome)["ok"], Json(true)) << *outcome;
      EXPECT_EQ((*outcome)["value"], c.expected);
    }
  });
}

TEST(GtkDialog, AChooserGoesWithItsWindow) {
  TARVELS_REQUIRE_DISPLAY();
  run_app(dialog_spec(), [&](Session& s) {
    // Windows are created on the GTK thread. The task reduces the result to a bool, which is all
    // that has to cross back.
    ASSERT_TRUE(s.on_main([&] {
      WindowConfig config;
      config.label = "workspace-2";
      config.url = "index.html";
      return s.app().create_window(config).ok();
    }));
    ASSERT_TRUE(s.wait_for("workspace-2", "(window.__TARVELS__ && document.readyState === 'complete') || null"));
    start_open(s, "workspace-2", "window.__opened", "{ directory: true, title: 'Choose a coding folder' }");
    ASSERT_FALSE(find_chooser("Choose a coding folder").empty());
    auto st = inspect(s, "Choose a coding folder", "workspace-2");
    EXPECT_TRUE(st.transient_for_caller);
    s.window("workspace-2")->close();
    // The chooser may vanish some time after close returns, so this polls, and each look at GTK's
    // windows goes through the GTK thread. It also has to come before the next open: that chooser
    // has the same title and could be mistaken for this one.
    EXPECT_TRUE(s.wait_until([&] { return s.on_main([] { return chooser_titled("Choose a coding folder") == nullptr; }); }));
    // The other window still opens one of its own.
    ASSERT_TRUE(s.wait_for("main", "(window.__TARVELS__ && document.readyState === 'complete') || null"));
    start_open(s, "main", "window.__again", "{ directory: true, title: 'Choose a coding folder' }");
    auto window = find_chooser("Choose a coding folder");
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(run_program(kHelper + " cancel " + window).status, 0);
    auto outcome = s.wait_for("main", "window.__again");
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ((*outcome)["value"], Json(nullptr));
  });
}

}  // namespace
}  // namespace tarvels::gtk_test
