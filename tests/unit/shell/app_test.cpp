/*
 * Tests the desktop shell's shared parts against a headless application: event delivery, managed
 * state, window labels, saved window placement and zoom. It also covers the key-value store and
 * the runtime's blocking tasks and fair mutex, which need no application. Window work goes through
 * `on_main`, which runs a lambda on the main thread and hands back its result. Where something
 * must survive a restart, the test ends one application's scope before it reads the file or starts
 * the next.
 */
#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

#include "common/fs.h"
#include "common/json.h"
#include "common/runtime.h"
#include "shell/store.h"
#include "shell/window_state.h"
#include "support/headless_app.h"

namespace tarvels::shell {
namespace {

// Flattens events to `name=payload` text, so that one comparison covers names, payloads and order.
std::vector<std::string> event_names(const std::vector<HeadlessEvent>& events) {
  std::vector<std::string> out;
  for (auto& e : events) out.push_back(e.event + "=" + json::dump(*e.payload));
  return out;
}

void open(testing::HeadlessApp& h, const std::string& label, bool visible) {
  h.on_main([&] {
    WindowConfig c;
    c.label = label;
    c.visible = visible;
    ASSERT_TRUE(h.app().create_window(c).ok());
  });
}

// Sends one targeted event, one broadcast and one targeted event from a page. `main` is targeted
// by neither, so it gets the broadcast alone, while the others see theirs in sending order.
TEST(Shell, EventsReachTheirTargetsOnly) {
  testing::HeadlessApp h;
  open(h, "settings", true);
  open(h, "sync-host", false);
  h.app().emit_to("settings", "one", Json{{"n", 1}});
  h.app().emit("all", Json(nullptr));
  h.app().page_emit(std::string("sync-host"), "sync-host://sidebar-message", Json("hi"));
  EXPECT_EQ(event_names(h.events("main")), (std::vector<std::string>{"all=null"}));
  EXPECT_EQ(event_names(h.events("settings")), (std::vector<std::string>{"one={\"n\":1}", "all=null"}));
  EXPECT_EQ(event_names(h.events("sync-host")),
            (std::vector<std::string>{"all=null", "sync-host://sidebar-message=\"hi\""}));
  EXPECT_TRUE(h.events("settings").empty());  // taken once
}

TEST(Shell, NativeListenersHearEvents) {
  testing::HeadlessApp h;
  std::vector<std::string> heard;
  auto id = h.app().listen("workspace-window-navigate", [&](const std::string&, const Json& p) {
    heard.push_back(p.get<std::string>());
  });
  // With no target given, a page's event still reaches listeners registered in native code. The
  // second emit, after `unlisten`, must add nothing to `heard`.
  h.on_main([&] { h.app().page_emit(std::nullopt, "workspace-window-navigate", Json("/a")); });
  h.app().unlisten(id);
  h.on_main([&] { h.app().page_emit(std::nullopt, "workspace-window-navigate", Json("/b")); });
  EXPECT_EQ(heard, (std::vector<std::string>{"/a"}));
}

// State is looked up by its type. A second registration is refused with false and the first value
// stays, so callers must check the result if they need their own instance in place.
TEST(Shell, FirstRegistrationOfAStateTypeWins) {
  testing::HeadlessApp h;
  struct Thing {
    int v;
  };
  EXPECT_FALSE(h.app().try_state<Thing>());
  EXPECT_TRUE(h.app().manage(std::make_shared<Thing>(Thing{1})));
  EXPECT_FALSE(h.app().manage(std::make_shared<Thing>(Thing{2})));
  EXPECT_EQ(h.app().try_state<Thing>()->v, 1);
}

TEST(Shell, WindowLabelsAreUniqueAndDestroyedWindowsGoAway) {
  testing::HeadlessApp h;
  // The headless application creates `main` itself, so this attempt is the duplicate.
  h.on_main([&] {
    WindowConfig c;
    c.label = "main";
    auto again = h.app().create_window(c);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error(), "a window with label `main` already exists");
  });
  open(h, "meeting-1", true);
  h.on_main([&] { h.app().get_window("meeting-1")->close(); });
  // The lookup is a separate trip to the main thread because the window goes away after the close
  // request, not necessarily within the call that made it.
  h.on_main([&] { EXPECT_EQ(h.app().get_window("meeting-1"), nullptr); });
  open(h, "meeting-1", true);  // the label is free again
}

// Gives label, visible and focused for each window, collected in one main-thread call so that the
// states belong together.
std::vector<std::tuple<std::string, bool, bool>> window_list(testing::HeadlessApp& h) {
  return h.on_main([&] {
    std::vector<std::tuple<std::string, bool, bool>> out;
    for (auto& w : h.app().windows()) out.emplace_back(w->label(), w->is_visible(), w->is_focused());
    return out;
  });
}

TEST(WindowState, ShowsTheHiddenMainWindowAndRestoresItsPlace) {
  testing::TempHome home;  // shared by both runs below
  auto options = [] {
    testing::HeadlessApp::Options o;
    o.own_home = false;
    // The set names windows the plugin leaves alone: `sync-host` stays hidden and must not appear
    // in the saved file.
    o.plugins.push_back(std::make_unique<WindowStatePlugin>(std::set<std::string>{"sync-host"}));
    return o;
  };
  {
    testing::HeadlessApp h(options());
    open(h, "sync-host", false);
    EXPECT_EQ(window_list(h), (std::vector<std::tuple<std::string, bool, bool>>{{"main", true, true},
                                                                                {"sync-host", false, false}}));
    h.on_main([&] {
      auto main = h.app().get_window("main");
      EXPECT_EQ(main->geometry().width, 1200);
      EXPECT_EQ(main->geometry().height, 800);
      // These values differ from the 1200 by 800 the window starts with, so finding 40 and 900 in
      // the second run can come only from the saved state.
      main->set_geometry(Geometry{40, 50, 900, 700, false, false});
    });
  }
  // Read after the first application's scope has ended, since its shutdown has to be over before
  // the file is examined.
  std::string saved = fs::read_file(home.config() / "app.tarvels.desktop" / WindowStatePlugin::kFileName).value_or("");
  EXPECT_NE(saved.find("\"main\""), std::string::npos);
  EXPECT_EQ(saved.find("sync-host"), std::string::npos);
  {
    testing::HeadlessApp h(options());
    h.on_main([&] {
      auto g = h.app().get_window("main")->geometry();
      EXPECT_EQ(g.x, 40);
      EXPECT_EQ(g.width, 900);
      EXPECT_TRUE(h.app().get_window("main")->is_visible());
    });
  }
}

TEST(Store, KeepsOrderAndWritesPrivatelyAndAtomically) {
  testing::TempHome home;
  ::umask(022);
  auto path = home.data() / "app.tarvels.desktop" / "tarvels-auth.json";
  auto store = Store::open(path);
  ASSERT_TRUE(store.ok());
  (*store)->set("b", Json(1));
  (*store)->set("a", Json{{"x", true}});
  ASSERT_TRUE((*store)->save().ok());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // Under the umask of 022 set above, an ordinary create would give 0644 for the file and 0755 for
  // the directory. The stricter modes therefore have to come from the store itself.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(path.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  auto again = Store::open(path);
  ASSERT_TRUE(again.ok());
  // `b` was set before `a`, so this order shows insertion order surviving a save and reload, where
  // sorting would reverse it.
  EXPECT_EQ((*again)->keys(), (std::vector<std::string>{"b", "a"}));
  for (auto& e : std::filesystem::directory_iterator(path.parent_path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

  // Many JSON parsers would keep one of the two values. Here a repeated key makes opening fail, so
  // no value is lost silently.
  ASSERT_TRUE(fs::write_atomic(path, "{\"a\":1,\"a\":2}").ok());
  auto broken = Store::open(path);
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.error().find("duplicate field `a`"), std::string::npos);
}

TEST(Runtime, BlockingWorkReportsItsFailureByLabel) {
  Runtime rt(2, 4);
  auto ok = rt.spawn_blocking<int>("Root listing", [] { return Result<int>(7); });
  // The exception is caught by the runtime and becomes an error result carrying the task's label,
  // so `get()` returns normally and does not rethrow.
  auto bad = rt.spawn_blocking<int>("Root listing", []() -> Result<int> { throw std::runtime_error("boom"); });
  EXPECT_EQ(ok.get().value(), 7);
  EXPECT_EQ(bad.get().error(), "Root listing task failed: boom");
  rt.shutdown();
}

TEST(Runtime, AsyncMutexServesInArrivalOrder) {
  AsyncMutex m;
  std::vector<int> order;
  std::mutex om;
  // Holding the lock up front forces every thread to queue. `queued()` counts the holder too:
  // after thread 0 joins the loop waits for 2, and after thread 3 for 5. That makes the arrival
  // order certain before anything is released.
  auto first = m.lock();
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] {
      auto g = m.lock();
      // Guards the vector separately, so the test's own data does not depend on the mutex being
      // tested.
      std::lock_guard l(om);
      order.push_back(i);
    });
    // The next waiter arrives only once this one is queued.
    while (m.queued() < static_cast<std::size_t>(i) + 2) std::this_thread::yield();
  }
  // With a holder and four waiters, trying must fail at once. It succeeds at the end, when all of
  // them have finished.
  EXPECT_FALSE(m.try_lock().has_value());
  { auto release = std::move(first); }
  for (auto& t : threads) t.join();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(m.try_lock().has_value());
}

}  // namespace
}  // namespace tarvels::shell

namespace tarvels::shell {
namespace {

// A factor has to be finite and above zero. The free check and the window's setter must agree on
// each case, so the rule cannot differ between them.
TEST(Shell, ZoomFactorsAreCheckedTheSameOnEveryBackend) {
  testing::HeadlessApp h;
  struct Case {
    double factor;
    bool ok;
  };
  const Case cases[] = {{1.5, true}, {0.25, true}, {0, false}, {-1, false},
                        {std::numeric_limits<double>::quiet_NaN(), false},
                        {std::numeric_limits<double>::infinity(), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(check_zoom_factor(c.factor).ok(), c.ok) << c.factor;
    h.on_main([&] {
      auto main = h.app().get_window("main");
      double before = main->zoom();
      EXPECT_EQ(main->set_zoom(c.factor).ok(), c.ok) << c.factor;
      // A refused factor leaves the zoom as it was. The application is shared by the cases, so
      // after 1.5 and 0.25 are accepted, the four refusals each find 0.25 still in place.
      EXPECT_EQ(main->zoom(), c.ok ? c.factor : before) << c.factor;
    });
  }
}

}  // namespace
}  // namespace tarvels::shell
